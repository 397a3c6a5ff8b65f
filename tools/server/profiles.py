"""A player's settings, picture, records and saved game, and the game parameters."""

import secrets
from urllib.parse import urlsplit

from aiohttp import web

import leaderboards
from exchange import Refusal, answer, invalid, part_name, read_body, read_files, signed_in, today

routes = web.RouteTableDef()

SETTINGS = "language", "avatar", "nickname", "last_login_date"
STREAK = ("consecutive_login_days",)
RECORDS = ("current_level", "current_exp", "next_level_exp", "current_title_level", "total_winning_rounds",
           "total_losing_rounds", "best_winning_score", "worst_losing_score")
SCORE_PARTS = "table_score", "bottom_score", "last_trick_length"
SAVED_GAME_ID = ("game_state_id",)
SAVED_GAME_COUNTS = "game_state_load_count", "game_state_total_score"

PICTURES = "/avatars/"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def profile(request, user):
    keys = ("email",) + SETTINGS + STREAK + RECORDS + SCORE_PARTS + SAVED_GAME_ID + SAVED_GAME_COUNTS
    record = {"user_id": user["id"], **{key: user[key] for key in keys}}
    record["has_usable_password_flag"] = user["password"] is not None
    # Only the path is stored, because the port may differ from one start to the next.
    if user["avatar"].startswith(PICTURES):
        record["avatar"] = f"{request.url.origin()}{user['avatar']}"
    return record


def update(request, user, values):
    return answer(profile=profile(request, request.app["store"].update_user(user["id"], **values)))


@routes.get("/api/dataprofile/")
@routes.get("/api/profile/gamestate/")
@signed_in
async def read(request, user):
    return answer(user=profile(request, user))


@routes.patch("/api/profile/update/")
@signed_in
async def update_settings(request, user):
    body = await read_body(request)
    values = body.texts(SETTINGS) | body.numbers(STREAK)
    picture = request.app["store"].one("SELECT path FROM pictures WHERE user_id = ?", user["id"])
    if picture and urlsplit(values.get("avatar", "")).path.startswith(PICTURES):
        values["avatar"] = picture["path"]
    return update(request, user, values)


def daily_bonus(user, exp):
    """The changes that award today's bonus: 100 for each day of the streak, at most 5000."""
    if user["last_bonus_date"] == str(today()):
        raise Refusal(409, "Today's bonus has already been awarded.", "今天的奖励已经发放。")
    bonus = min(user["consecutive_login_days"] * 100, 5000)
    return {"current_exp": exp + bonus, "last_bonus_date": str(today())} if bonus else {}


@routes.patch("/api/profile/progress/")
@signed_in
async def update_progress(request, user):
    body = await read_body(request)
    values = body.numbers(RECORDS + SCORE_PARTS)
    if body.get("bonus_exp") is True:
        values |= daily_bonus(user, values.get("current_exp", user["current_exp"]))
    leaderboards.note_gain(request.app["store"], user, dict(user) | values)
    return update(request, user, values)


@routes.patch("/api/profile/gamestate/")
@signed_in
async def update_saved_game(request, user):
    body = await read_body(request)
    return update(request, user, body.texts(SAVED_GAME_ID) | body.numbers(SAVED_GAME_COUNTS))


@routes.post("/api/me/avatar/")
@signed_in
async def upload_picture(request, user):
    files = {part_name(part): part.get_payload(decode=True) for part in await read_files(request)}
    png = files.get("avatar")
    if not png or not png.startswith(PNG_SIGNATURE):
        raise invalid("avatar")
    path = f"{PICTURES}{secrets.token_hex(12)}.png"
    request.app["store"].run("REPLACE INTO pictures VALUES (?, ?, ?)", user["id"], path, png)
    return update(request, user, {"avatar": path})


@routes.get(PICTURES + "{name}")
async def download_picture(request):
    picture = request.app["store"].one("SELECT png FROM pictures WHERE path = ?", request.path)
    if not picture:
        raise web.HTTPNotFound()
    return web.Response(body=picture["png"], content_type="image/png")


@routes.get("/api/gameparams/")
@signed_in
async def game_parameters(request, user):
    site = str(request.url.origin())

    def videos(language):
        return dict.fromkeys(("demo_1", "demo_2", "demo_3", "demo_4", "more"), f"{site}/how?lang={language}")

    return answer(payload={
        "game": {
            "max_rooms": 200,
            "reconnect_grace_seconds": 90,
            "max_load_count_premium": 6,
            "num_tricks_to_show_premium": 20,
            "base_level_exp": leaderboards.BASE_LEVEL_EXP,
            "exp_bonus_premium": 200,
            "exp_additional_max": 1000,
        },
        "network": {"web_base": site, "ws_base": site.replace("http", "ws", 1) + "/ws"},
        "ui": {
            "banner_text_en": "Welcome to Varnok v1.0!",
            "banner_text_zh": "欢迎使用Varnok v1.0！",
            "num_leaderboard_entries": 20,
        },
        "video": {"chn": videos("zh-hans"), "eng": videos("en")},
    })
