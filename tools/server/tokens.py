"""Signed, expiring tokens. A sign-in's tokens are good only while its row exists."""

import secrets
import time

import jwt

REFRESH_LIFETIME = 30 * 24 * 3600


class Tokens:
    def __init__(self, store):
        self.access_lifetime = 15 * 60
        self._store = store
        if not store.one("SELECT key FROM signing_key"):
            store.run("INSERT INTO signing_key VALUES (?)", secrets.token_bytes(32))
        self._key = store.one("SELECT key FROM signing_key")["key"]

    def sign(self, kind, lifetime, **claims):
        claims.update(token_type=kind, exp=int(time.time() + lifetime), jti=secrets.token_hex(8))
        return jwt.encode(claims, self._key, algorithm="HS256")

    def claims(self, kind, token):
        """None for a token that is forged, expired or of another kind."""
        try:
            claims = jwt.decode(token, self._key, algorithms=["HS256"])
        except jwt.InvalidTokenError:
            return None
        return claims if claims["token_type"] == kind else None

    def access_token(self, sign_in):
        return self.sign("access", self.access_lifetime, sign_in=sign_in)

    def sign_in(self, user):
        """Begins a sign-in and returns its pair of tokens."""
        sign_in = self._store.run("INSERT INTO sign_ins (user_id) VALUES (?)", user["id"]).lastrowid
        return {
            "access_token": self.access_token(sign_in),
            "refresh_token": self.sign("refresh", REFRESH_LIFETIME, sign_in=sign_in),
        }

    def holder(self, kind, token):
        """The user's row with one more column, "sign_in"; None unless the token is good."""
        claims = self.claims(kind, token)
        sql = """SELECT users.*, sign_ins.id AS sign_in FROM sign_ins JOIN users ON users.id = user_id
                 WHERE sign_ins.id = ?"""
        return claims and self._store.one(sql, claims["sign_in"])
