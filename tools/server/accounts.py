"""Registering, signing in and out, renewing a token, deleting an account."""

import re

from aiohttp import web

import passwords
import presence
import reports
from exchange import Refusal, answer, caller, confirm, language, read_body, signed_in, translate

routes = web.RouteTableDef()


def is_email(text):
    return re.fullmatch(r"[^@\s]+@[^@\s]+\.[^@\s]+", text) is not None


def welcome(request, user):
    return confirm(request, "Login successful.", "登录成功。", **request.app["tokens"].sign_in(user))


def registration_errors(request, email, password):
    errors = {}
    if not is_email(email):
        errors["email"] = "Enter a valid email address. ", "请输入有效的邮箱地址。"
    elif request.app["store"].user_by_email(email):
        errors["email"] = "This email is already registered. ", "该邮箱已被注册。"
    if len(password) < passwords.SHORTEST:
        errors["password"] = passwords.TOO_SHORT
    return {field: [translate(request, *texts)] for field, texts in errors.items()}


@routes.post("/api/register/")
async def register(request):
    body = await read_body(request)
    email, password = body.text("email"), body.text("password")
    if errors := registration_errors(request, email, password):
        return answer(400, ok=False, error=errors)
    nickname = body.text("nickname") or email.partition("@")[0]
    request.app["store"].add_user(email, passwords.hashed(request.app, password), nickname, language(request))
    return confirm(request, "Registration successful. Please log in.", "注册成功，请登录。", 201)


@routes.post("/api/login/")
async def login(request):
    body = await read_body(request)
    user = request.app["store"].user_by_email(body.text("email"))
    if not user or not passwords.matches(user, body.text("password")):
        raise Refusal(401, "Wrong email or password.", "邮箱或密码错误。")
    return welcome(request, user)


async def refresh_token_holder(request):
    user = request.app["tokens"].holder("refresh", (await read_body(request)).text("refresh"))
    if not user:
        raise Refusal(401, "The sign-in has expired.", "登录已过期。")
    return user


@routes.post("/api/token/refresh/")
async def refresh(request):
    user = await refresh_token_holder(request)
    return answer(access=request.app["tokens"].access_token(user["sign_in"]))


@routes.post("/api/logout/")
async def logout(request):
    """The API client, which bears a token, expects 205; the token store, which bears none, 200."""
    user = await refresh_token_holder(request)
    response = web.Response(status=205) if caller(request) else answer(ok=True)
    request.app["store"].run("DELETE FROM sign_ins WHERE id = ?", user["sign_in"])
    return response


@routes.post("/api/account/cancel/")
@signed_in
async def cancel(request, user):
    reports.keep(request, "cancellation", await read_body(request))
    request.app["store"].run("DELETE FROM users WHERE id = ?", user["id"])
    for link in request.app["presence"].links_of(user["id"]):
        link.dismiss(presence.UNAUTHENTICATED)
    return confirm(request, "Account deleted.", "账号已删除。")
