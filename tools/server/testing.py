"""For tests only: a record of requests, injected faults and the commands under /test/.

The other side is tests/support/server/local_server.h. Bytes travel percent-encoded.
"""

import asyncio
import contextlib
from urllib.parse import quote, unquote_to_bytes

from aiohttp import web

import passwords
from exchange import part_name, read_files

CHEAP_HASH_COST = 16
CLOSE_FRAME_HEAD = b"\x88\x02"
UNOBSERVED = "X-Test-Unobserved"


async def describe(request):
    return {
        "method": request.method,
        "path": request.rel_url.raw_path,
        "query": request.raw_path.partition("?")[2],
        "headers": [[quote(name), quote(value)] for name, value in request.raw_headers],
        "body": quote(await request.read()),
        "files": [
            {
                "name": part_name(part),
                "file_name": part.get_filename(),
                "content_type": part.get_content_type(),
                "content": quote(part.get_payload(decode=True)),
            }
            for part in (await read_files(request) if request.content_type == "multipart/form-data" else [])
        ],
    }


class Harness:
    def __init__(self, app):
        self.app = app
        self.requests = []
        self.messages = []
        self.faults = []
        self.released = asyncio.Event()

    def take_fault(self, request):
        for fault in self.faults:
            is_aimed = fault["path"] in ("", request.path) and fault["method"] in ("", request.method)
            if is_aimed and fault["times"] != 0:
                fault["times"] -= 1
                return fault
        return None

    @web.middleware
    async def observe(self, request, handler):
        if UNOBSERVED in request.headers:
            return await handler(request)
        self.requests.append(await describe(request))
        fault = self.take_fault(request)
        return await (self.misbehave(request, handler, fault) if fault else handler(request))

    async def misbehave(self, request, handler, fault):
        if fault["hold"]:
            await self.released.wait()
        await asyncio.sleep(fault["delay"])
        if fault["drop"]:
            request.transport.abort()
            return web.Response()
        if fault["close_code"]:
            socket = web.WebSocketResponse()
            await socket.prepare(request)
            # Unlike socket.close(), this hangs up without waiting for the client's reply.
            request.transport.write(CLOSE_FRAME_HEAD + fault["close_code"].to_bytes(2, "big"))
            request.transport.close()
            return socket
        if fault["status"]:
            body = unquote_to_bytes(fault["body"])
            return web.Response(status=fault["status"], body=body, headers=fault["headers"])
        return await handler(request)

    async def obey(self, request):
        command = getattr(self, "do_" + request.match_info["command"])
        return web.json_response(await command(**await request.json()))

    async def do_create_account(self, email, password, nickname, language, access_lifetime):
        tokens = self.app["tokens"]
        user = self.app["store"].add_user(email, passwords.hashed(self.app, password), nickname, language)
        pair = tokens.sign_in(user)
        sign_in = tokens.claims("refresh", pair["refresh_token"])["sign_in"]
        pair["access_token"] = tokens.sign("access", access_lifetime, sign_in=sign_in)
        return {"user_id": user["id"], **pair}

    async def do_fresh_token(self, user_id):
        return self.app["tokens"].sign_in(self.app["store"].user(user_id))["access_token"]

    async def do_set_profile(self, user_id, values):
        self.app["store"].update_user(user_id, **values)

    async def do_set_access_lifetime(self, seconds):
        self.app["tokens"].access_lifetime = seconds

    async def do_requests(self, path):
        return [request for request in self.requests if path in ("", request["path"])]

    async def do_clear_requests(self):
        self.requests.clear()

    async def do_inject(self, **fault):
        self.faults.append(fault)

    async def do_clear_faults(self):
        self.faults.clear()

    async def do_release(self):
        self.released.set()
        self.released = asyncio.Event()

    async def do_open_sockets(self):
        return len(self.app["presence"].links)

    async def do_socket_messages(self):
        return self.messages

    async def do_push(self, payload, binary):
        data = unquote_to_bytes(payload)
        for link in list(self.app["presence"].links):
            with contextlib.suppress(ConnectionError):
                await (link.socket.send_bytes(data) if binary else link.socket.send_str(data.decode()))

    async def do_close_sockets(self, code, reason):
        for link in self.app["presence"].links:
            link.dismiss(code, reason)

    async def do_drop_sockets(self):
        for link in self.app["presence"].links:
            link.request.transport.abort()


def install(app):
    harness = Harness(app)
    app["hash_cost"] = CHEAP_HASH_COST
    app["presence"].on_message = harness.messages.append
    app.middlewares.insert(0, harness.observe)
    app.router.add_post("/test/{command}", harness.obey)
