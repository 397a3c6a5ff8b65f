"""The web site: the version, and placeholders for the home, rules and terms pages."""

from pathlib import Path

from aiohttp import web

from exchange import language, translate

routes = web.RouteTableDef()

VERSION_FILE = Path(__file__).resolve().parents[2] / "VarnokCode/data/VERSION"


def page(request, title, *paragraphs, form="", status=200):
    """The title and the paragraphs are (English, Chinese) pairs of our own, so nothing is escaped."""
    heading = translate(request, *title)
    text = "".join(f"<p>{translate(request, *paragraph)}</p>" for paragraph in paragraphs)
    html = f"""<!doctype html><html lang="{language(request)}"><meta charset="utf-8"><title>{heading}</title>
<body style="font: 18px/1.6 sans-serif; max-width: 40em; margin: 3em auto"><h1>{heading}</h1>{text}{form}"""
    return web.Response(status=status, text=html, content_type="text/html")


@routes.get("/version/")
async def version(request):
    return web.Response(text=VERSION_FILE.read_text() if VERSION_FILE.is_file() else "1.0")


@routes.get("/")
async def home(request):
    return page(request, ("Varnok", "Varnok"), ("This is the local server.", "这是本地服务器。"))


@routes.get("/how")
async def rules(request):
    return page(
        request,
        ("How to play", "游戏规则"),
        ("Four players share two decks. Each is dealt 25 cards, and 8 are left as the bottom. The jokers, "
         "all 7s and the trump suit are trumps.",
         "四人使用两副牌，每人25张，留8张底牌。大小王、所有的7和主花色都是主牌。"),
        ("Show a 7 to call its suit and become the host, who takes the bottom and buries 8 cards. Whoever "
         "holds the other copy of that 7 is the host's partner.",
         "亮出一张7即可叫主并成为庄家，庄家拿起底牌后扣下8张。持有另一张同样的7的玩家是庄家的队友。"),
        ("Lead singles, pairs or tractors; the others follow suit when they can. Each 5 counts 5 points, "
         "each 10 and king 10. The attackers win with 80 of the 200.",
         "可以出单张、对子或拖拉机，其他玩家须跟出同花色。每张5算5分，每张10和K算10分。闲家在200分中得到80分即获胜。"),
    )


@routes.get("/terms")
async def terms(request):
    return page(
        request,
        ("Terms", "使用条款"),
        ("This page is a placeholder. The local server keeps your account on this computer and sends it "
         "nowhere.",
         "这是一个占位页面。本地服务器只把账号保存在这台电脑上，不会发往别处。"),
    )
