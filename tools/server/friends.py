"""Friend requests and friendships."""

from aiohttp import web

from accounts import is_email
from exchange import Refusal, answer, confirm, read_body, signed_in

routes = web.RouteTableDef()

BETWEEN = "((sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1))"


def summary(user):
    return {key: user[key] for key in ("id", "email", "nickname", "current_level")}


@routes.get("/api/friends/")
@signed_in
async def list_friends(request, user):
    sql = """SELECT users.* FROM friend_requests JOIN users ON users.id = IIF(sender = ?1, receiver, sender)
             WHERE status = 'accepted' AND ?1 IN (sender, receiver) ORDER BY nickname"""
    is_online = request.app["presence"].is_online
    return answer(friends=[
        dict(summary(friend), online=is_online(friend["id"]), last_seen=friend["last_seen"], on_table=False)
        for friend in request.app["store"].all(sql, user["id"])
    ])


def list_requests(request, user, role):
    store = request.app["store"]
    sql = f"SELECT * FROM friend_requests WHERE {role} = ? AND (status = 'pending' OR ?) ORDER BY id"
    return answer(requests=[
        {
            "id": row["id"],
            "from_user": summary(store.user(row["sender"])),
            "to_user": summary(store.user(row["receiver"])),
            "message": row["message"],
            "status": row["status"],
        }
        for row in store.all(sql, user["id"], request.query.get("status") == "all")
    ])


@routes.get("/api/friends/inbox/")
@signed_in
async def inbox(request, user):
    return list_requests(request, user, "receiver")


@routes.get("/api/friends/outbox/")
@signed_in
async def outbox(request, user):
    return list_requests(request, user, "sender")


def check_strangers(store, user, other):
    if other["id"] == user["id"]:
        raise Refusal(400, "You cannot add yourself.", "不能添加自己为好友。")
    rows = store.all(f"SELECT status FROM friend_requests WHERE {BETWEEN}", user["id"], other["id"])
    statuses = {row["status"] for row in rows}
    if "accepted" in statuses:
        raise Refusal(409, "You are already friends.", "你们已经是好友了。")
    if "pending" in statuses:
        raise Refusal(409, "A request is already waiting.", "已有好友请求等待处理。")


@routes.post("/api/friends/request-by-email/")
@signed_in
async def send_request(request, user):
    body, store = await read_body(request), request.app["store"]
    if not is_email(body.text("email")):
        raise Refusal(400, "Enter a valid email address.", "请输入有效的邮箱地址。")
    other = store.user_by_email(body.text("email"))
    if not other:
        return confirm(request, "No player has this address.", "该邮箱尚未注册。", exists=False)
    check_strangers(store, user, other)
    sql = "INSERT INTO friend_requests (sender, receiver, message) VALUES (?, ?, ?)"
    store.run(sql, user["id"], other["id"], body.text("message"))
    return confirm(request, "Request sent.", "请求已发送。", 201, exists=True)


async def settle(request, user, role, status):
    request_id = (await read_body(request)).number("request_id")
    sql = f"UPDATE friend_requests SET status = ? WHERE id = ? AND {role} = ? AND status = 'pending'"
    if not request.app["store"].run(sql, status, request_id, user["id"]).rowcount:
        raise Refusal(404, "The request no longer exists.", "该请求已不存在。")


@routes.post("/api/friends/accept/")
@signed_in
async def accept(request, user):
    await settle(request, user, "receiver", "accepted")
    return confirm(request, "Request accepted.", "已接受请求。")


@routes.post("/api/friends/decline/")
@signed_in
async def decline(request, user):
    await settle(request, user, "receiver", "declined")
    return confirm(request, "Request declined.", "已拒绝请求。")


@routes.post("/api/friends/cancel/")
@signed_in
async def cancel(request, user):
    await settle(request, user, "sender", "cancelled")
    return confirm(request, "Request cancelled.", "已取消请求。")


@routes.post("/api/friends/unfriend/")
@signed_in
async def unfriend(request, user):
    friend_id = (await read_body(request)).number("friend_user_id")
    sql = f"DELETE FROM friend_requests WHERE status = 'accepted' AND {BETWEEN}"
    if not request.app["store"].run(sql, user["id"], friend_id).rowcount:
        raise Refusal(404, "You are not friends.", "你们不是好友。")
    return confirm(request, "Friend removed.", "已删除好友。")
