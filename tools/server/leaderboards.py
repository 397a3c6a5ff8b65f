"""Players ranked by experience: all of it, this month's and this week's."""

from datetime import timedelta

from aiohttp import web

from exchange import LARGEST_NUMBER, answer, invalid, signed_in, today

routes = web.RouteTableDef()

BASE_LEVEL_EXP = 200


def total_exp(user):
    """Finishing level L takes BASE_LEVEL_EXP * (L + 1)."""
    level = user["current_level"]
    return BASE_LEVEL_EXP * (level * (level + 1) // 2 - 1) + user["current_exp"]


def note_gain(store, before, after):
    gain = min(total_exp(after) - total_exp(before), LARGEST_NUMBER)
    if gain > 0:
        store.run("INSERT INTO exp_gains VALUES (?, ?, ?)", before["id"], str(today()), gain)


def gains_since(store, day):
    return dict(store.all("SELECT user_id, SUM(exp) FROM exp_gains WHERE day >= ? GROUP BY 1", str(day)))


def ranking(app, users, scores):
    ranked = sorted(users, key=lambda user: -scores.get(user["id"], 0))
    return [
        {
            "rank": rank,
            "user_id": user["id"],
            "player": user["nickname"],
            "level": user["current_level"],
            "score": str(scores.get(user["id"], 0)),
            "status": "Online" if app["presence"].is_online(user["id"]) else "Offline",
        }
        for rank, user in enumerate(ranked, start=1)
    ]


def window(entries, count, centre_id):
    """`count` entries with that user's in the middle, or else the first."""
    centre = next((i for i, entry in enumerate(entries) if entry["user_id"] == centre_id), 0)
    first = max(0, min(centre - count // 2, len(entries) - count))
    return entries[first : first + count]


def boards(request, centre_id):
    count = request.query.get("num_to_show", "20")
    if not count.isdecimal():
        raise invalid("num_to_show")
    store = request.app["store"]
    users = store.all("SELECT * FROM users ORDER BY id")
    categories = {
        "all": {user["id"]: total_exp(user) for user in users},
        "monthly": gains_since(store, today().replace(day=1)),
        "weekly": gains_since(store, today() - timedelta(days=today().weekday())),
    }
    results = {
        category: window(ranking(request.app, users, scores), int(count), centre_id)
        for category, scores in categories.items()
    }
    return answer(ok=True, results_by_category=results)


@routes.get("/api/leaderboard/")
@signed_in
async def top(request, user):
    return boards(request, None)


@routes.get("/api/leaderboard/aroundme/")
@signed_in
async def around_me(request, user):
    return boards(request, user["id"])
