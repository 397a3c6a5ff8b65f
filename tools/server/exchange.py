"""What every handler needs: the body, the caller, and answers in the caller's language."""

import email
import functools
from datetime import datetime, timezone

from aiohttp import web

LARGEST_NUMBER = 2**31 - 1


class Refusal(Exception):
    """Ends a handler with an error status and a text for the player."""

    def __init__(self, status, english, chinese):
        self.status = status
        self.texts = english, chinese


@web.middleware
async def answer_refusals(request, handler):
    try:
        return await handler(request)
    except Refusal as refusal:
        text = translate(request, *refusal.texts)
        return answer(refusal.status, ok=False, message=text, error=text)
    except ConnectionError:
        return web.Response(status=400)  # The client has left, and nobody will read this.


def answer(status=200, /, **members):
    return web.json_response(members, status=status)


def confirm(request, english, chinese, status=200, **members):
    return answer(status, ok=True, message=translate(request, english, chinese), **members)


def language(request):
    """The language code. The body's choice holds over the address's, and that over the header's."""
    asked = request.get("language") or request.query.get("lang") or request.headers.get("Accept-Language")
    return "zh-hans" if str(asked).lower().startswith("zh") else "en"


def translate(request, english, chinese):
    return chinese if language(request) == "zh-hans" else english


def today():
    return datetime.now(timezone.utc).date()


def invalid(key):
    return Refusal(400, f"Invalid value for {key}.", f"{key} 的值无效。")


class Body(dict):
    """A JSON object whose readers refuse members of the wrong type."""

    def text(self, key):
        """A missing or null member reads as the empty text."""
        value = self.get(key)
        if value is not None and not isinstance(value, str):
            raise invalid(key)
        return value or ""

    def number(self, key):
        value = self.get(key)
        if type(value) is not int or not 0 <= value <= LARGEST_NUMBER:
            raise invalid(key)
        return value

    def texts(self, keys):
        return {key: self.text(key) for key in keys if key in self}

    def numbers(self, keys):
        return {key: self.number(key) for key in keys if key in self}


async def read_body(request):
    try:
        value = await request.json()
    except ValueError:
        value = None
    if not isinstance(value, dict):
        raise Refusal(400, "A JSON object is expected.", "请求内容必须是 JSON 对象。")
    request["language"] = value.get("language")
    return Body(value)


async def read_files(request):
    """The parts of a multipart form, as MIME messages."""
    head = f"Content-Type: {request.headers.get('Content-Type')}\r\n\r\n".encode()
    form = email.message_from_bytes(head + await request.read())
    return form.get_payload() if form.is_multipart() else []


def part_name(part):
    return part.get_param("name", header="Content-Disposition")


def caller(request):
    """The user whose access token the request bears, or None."""
    scheme, _, token = request.headers.get("Authorization", "").partition(" ")
    return request.app["tokens"].holder("access", token) if scheme == "Bearer" else None


def signed_in(handler):
    """Gives the handler its caller as a second argument, and refuses strangers."""

    @functools.wraps(handler)
    async def checked(request):
        # Waiting for the body first keeps the caller's row current for as long as the handler runs.
        await request.read()
        user = caller(request)
        if not user:
            raise Refusal(401, "Please log in again.", "请重新登录。")
        return await handler(request, user)

    return checked
