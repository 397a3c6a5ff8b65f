"""Who is online. A user has one active session; activating another kicks the first."""

import asyncio
import contextlib
import secrets
from datetime import datetime, timezone

from aiohttp import WSCloseCode, web

from exchange import answer, caller, signed_in

routes = web.RouteTableDef()

KICKED = 4001
UNAUTHENTICATED = 4401
FORBIDDEN = 4403
KICK_REASON = "signed in elsewhere"
LONGEST_SILENCE = 90
HEARTBEAT = '{"type":"ping"}'


class Link:
    """One open socket. Only its own handler closes it; others ask with `dismiss`."""

    def __init__(self, request, socket, user):
        self.request = request
        self.socket = socket
        self.user_id = user["id"]
        self.dismissal = asyncio.get_running_loop().create_future()

    def dismiss(self, code, reason=""):
        if not self.dismissal.done():
            self.dismissal.set_result((code, reason))


class Presence:
    def __init__(self):
        self.links = set()
        self.on_message = lambda text: None

    def links_of(self, user_id):
        return [link for link in self.links if link.user_id == user_id]

    def is_online(self, user_id):
        return bool(self.links_of(user_id))


@routes.post("/api/session/activate/")
@signed_in
async def activate(request, user):
    holder = f"{user['sign_in']} {request.headers.get('X-Device-ID', '')}"
    if user["session_holder"] != holder:
        store = request.app["store"]
        user = store.update_user(user["id"], session_id=secrets.token_hex(16), session_holder=holder)
        for link in request.app["presence"].links_of(user["id"]):
            link.dismiss(KICKED, KICK_REASON)
    return answer(ok=True, session_id=user["session_id"])


def note_seen(app, link):
    app["store"].update_user(link.user_id, last_seen=datetime.now(timezone.utc).isoformat(timespec="seconds"))


async def answer_heartbeats(app, link):
    with contextlib.suppress(asyncio.TimeoutError, ConnectionError):
        async for message in link.socket:
            note_seen(app, link)
            if message.type == web.WSMsgType.TEXT:
                app["presence"].on_message(message.data)
            if message.data == HEARTBEAT:
                await link.socket.send_json({"type": "pong"})
    link.dismiss(WSCloseCode.GOING_AWAY)


async def attend(app, link):
    """Keeps the user online until the link ends, and returns the close code and reason."""
    note_seen(app, link)
    app["presence"].links.add(link)
    reader = asyncio.create_task(answer_heartbeats(app, link))
    try:
        return await link.dismissal
    finally:
        app["presence"].links.discard(link)
        reader.cancel()


@routes.get("/ws/presence/")
async def connect(request):
    socket = web.WebSocketResponse(receive_timeout=LONGEST_SILENCE)
    await socket.prepare(request)
    user = caller(request)
    if not user:
        code, reason = UNAUTHENTICATED, ""
    elif not user["session_id"]:
        code, reason = FORBIDDEN, ""
    elif user["session_id"] != request.query.get("session_id"):
        code, reason = KICKED, KICK_REASON
    else:
        code, reason = await attend(request.app, Link(request, socket, user))
    await socket.close(code=code, message=reason.encode())
    return socket
