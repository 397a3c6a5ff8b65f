"""Hashing, changing and resetting passwords. Reset mails are files in the data folder's outbox."""

import hashlib
import hmac
import secrets
import time

from aiohttp import web

from exchange import answer, confirm, language, read_body, signed_in, translate
from pages import page

routes = web.RouteTableDef()

HASH_COST = 2**14
RESET_LIFETIME = 3600
SHORTEST = 6
TOO_SHORT = "Password should be at least 6 characters.", "密码至少需要6个字符。"
CHANGED = "Password changed.", "密码已修改。"
RESET_TITLE = "Set a password", "设置密码"
RESET_FORM = '<form method="post"><input type="password" name="password"> <button>OK</button></form>'


def derive(password, cost, salt):
    key = hashlib.scrypt(password.encode(), salt=salt.encode(), n=int(cost), r=8, p=1)
    return f"{cost}${salt}${key.hex()}"


def hashed(app, password):
    return derive(password, app["hash_cost"], secrets.token_hex(16))


def matches(user, password):
    if not user["password"]:
        return False
    cost, salt, _ = user["password"].split("$")
    return hmac.compare_digest(user["password"], derive(password, cost, salt))


def set_password(app, user, password, spared_sign_in=None):
    app["store"].update_user(user["id"], password=hashed(app, password))
    app["store"].run("DELETE FROM sign_ins WHERE user_id = ? AND id IS NOT ?", user["id"], spared_sign_in)


def objection(user, body):
    if not matches(user, body.text("current_password")):
        return "The current password is wrong.", "当前密码不正确。"
    if body.text("new_password") != body.text("confirm_password"):
        return "The two passwords do not match.", "两次输入的密码不一致。"
    return TOO_SHORT if len(body.text("new_password")) < SHORTEST else None


@routes.post("/api/auth/change_password_app/")
@signed_in
async def change(request, user):
    body = await read_body(request)
    if texts := objection(user, body):
        return answer(400, ok=False, error={"non_field_errors": [translate(request, *texts)]})
    # The caller still has its records to upload before it signs out.
    set_password(request.app, user, body.text("new_password"), spared_sign_in=user["sign_in"])
    return confirm(request, *CHANGED)


def fingerprint(user):
    """Ties a reset link to the password it replaces, so that it works once."""
    return hashlib.sha256((user["password"] or "").encode()).hexdigest()


@routes.post("/auth/password-reset/")
async def send_reset_link(request):
    body = await read_body(request)
    if user := request.app["store"].user_by_email(body.text("email")):
        token = request.app["tokens"].sign("reset", RESET_LIFETIME, user=user["id"], old=fingerprint(user))
        link = f"{request.url.origin()}/auth/password-reset/{token}/?lang={language(request)}"
        outbox = request.app["data"] / "outbox"
        outbox.mkdir(exist_ok=True)
        mail = f"To: {user['email']}\nSubject: {translate(request, *RESET_TITLE)}\n\n{link}\n"
        (outbox / f"{time.time_ns()}.txt").write_text(mail, encoding="utf-8")
    return confirm(request, "If the address is registered, a link is on its way.", "如果该邮箱已注册，链接已发出。")


@routes.get("/auth/password-reset/{token}/")
@routes.post("/auth/password-reset/{token}/")
async def reset(request):
    password = str((await request.post()).get("password", ""))
    claims = request.app["tokens"].claims("reset", request.match_info["token"])
    user = claims and request.app["store"].user(claims["user"])
    if not user or claims["old"] != fingerprint(user):
        return page(request, RESET_TITLE, ("This link has expired.", "链接已失效。"), status=410)
    if len(password) < SHORTEST:
        return page(request, RESET_TITLE, TOO_SHORT, form=RESET_FORM)
    set_password(request.app, user, password)
    return page(request, RESET_TITLE, CHANGED)
