"""What clients tell the operator: feedback and installation pings."""

import json

from aiohttp import web

from exchange import answer, invalid, read_body, signed_in

routes = web.RouteTableDef()


def keep(request, kind, body):
    request.app["store"].run("INSERT INTO reports (kind, body) VALUES (?, ?)", kind, json.dumps(body))


@routes.post("/api/ping/")
async def ping(request):
    keep(request, "ping", await read_body(request))
    return answer(ok=True)


@routes.post("/api/feedback/")
@signed_in
async def feedback(request, user):
    body = await read_body(request)
    for key in ("subject", "message"):
        if not body.text(key):
            raise invalid(key)
    keep(request, "feedback", {**body, "user_id": user["id"]})
    return answer(ok=True)
