"""Stands in for the OAuth provider: approves at once, for one demonstration account, and checks PKCE."""

import base64
import hashlib
import re
import secrets
import time
from dataclasses import dataclass
from urllib.parse import urlencode

from aiohttp import web

from accounts import welcome
from exchange import Refusal, answer, language, read_body
from pages import page

routes = web.RouteTableDef()

CLIENT_ID = "varnok-local.apps.googleusercontent.com"
MOBILE_REDIRECT = "com.googleusercontent.apps.varnok-local:/oauth2redirect"
LOOPBACK_REDIRECT = re.compile(r"http://(127\.0\.0\.1|localhost|\[::1\]):\d+/callback")
DEMO_EMAIL = "demo@varnok.example"
CODE_LIFETIME = 600


@dataclass
class Grant:
    challenge: str
    redirect_uri: str
    expires: float

    def admits(self, verifier, redirect_uri):
        challenge = base64.urlsafe_b64encode(hashlib.sha256(verifier.encode()).digest()).decode().rstrip("=")
        is_same_attempt = (challenge, redirect_uri) == (self.challenge, self.redirect_uri)
        return is_same_attempt and time.monotonic() < self.expires


@routes.get("/api/auth/gclientid/{platform:desktop|android|ios}/")
async def client_id(request):
    return answer(google_client_id=CLIENT_ID)


def is_well_formed(query):
    redirect_uri = query.get("redirect_uri", "")
    return (
        query.get("client_id") == CLIENT_ID
        and query.get("response_type") == "code"
        and query.get("code_challenge_method") == "S256"
        and query.get("code_challenge")
        and (redirect_uri == MOBILE_REDIRECT or LOOPBACK_REDIRECT.fullmatch(redirect_uri))
    )


@routes.get("/o/oauth2/auth")
async def authorize(request):
    query = request.query
    if not is_well_formed(query):
        return page(request, ("Sign in", "登录"), ("The request is not valid.", "请求无效。"), status=400)
    code = secrets.token_urlsafe(24)
    expires = time.monotonic() + CODE_LIFETIME
    request.app["grants"][code] = Grant(query["code_challenge"], query["redirect_uri"], expires)
    result = urlencode({"code": code, "state": query.get("state", "")})
    return web.Response(status=302, headers={"Location": f"{query['redirect_uri']}?{result}"})


@routes.post("/api/auth/google/callback/")
async def redeem(request):
    body, store = await read_body(request), request.app["store"]
    grant = request.app["grants"].pop(body.text("code"), None)
    if not grant or not grant.admits(body.text("code_verifier"), body.text("redirect_uri")):
        raise Refusal(400, "The authorization was not accepted.", "授权未被接受。")
    user = store.user_by_email(DEMO_EMAIL) or store.add_user(DEMO_EMAIL, None, "Demo", language(request))
    return welcome(request, user)
