"""The SQLite database."""

import sqlite3

SCHEMA = """
PRAGMA foreign_keys = ON;
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;

CREATE TABLE IF NOT EXISTS signing_key (key BLOB NOT NULL);

CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password TEXT,
    nickname TEXT NOT NULL,
    language TEXT NOT NULL,
    avatar TEXT NOT NULL DEFAULT '',
    last_login_date TEXT,
    consecutive_login_days INTEGER NOT NULL DEFAULT 0,
    last_bonus_date TEXT,
    current_level INTEGER NOT NULL DEFAULT 1,
    current_exp INTEGER NOT NULL DEFAULT 0,
    next_level_exp INTEGER NOT NULL DEFAULT 400,
    current_title_level INTEGER NOT NULL DEFAULT 0,
    total_winning_rounds INTEGER NOT NULL DEFAULT 0,
    total_losing_rounds INTEGER NOT NULL DEFAULT 0,
    best_winning_score INTEGER NOT NULL DEFAULT 0,
    worst_losing_score INTEGER NOT NULL DEFAULT 0,
    table_score INTEGER NOT NULL DEFAULT 0,
    bottom_score INTEGER NOT NULL DEFAULT 0,
    last_trick_length INTEGER NOT NULL DEFAULT 0,
    game_state_id TEXT,
    game_state_load_count INTEGER NOT NULL DEFAULT 0,
    game_state_total_score INTEGER NOT NULL DEFAULT 0,
    session_id TEXT,
    session_holder TEXT,
    last_seen TEXT
);

CREATE TABLE IF NOT EXISTS sign_ins (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS pictures (
    user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    path TEXT NOT NULL UNIQUE,
    png BLOB NOT NULL
);

-- Two users are friends while an accepted request joins them.
CREATE TABLE IF NOT EXISTS friend_requests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    receiver INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    message TEXT NOT NULL,
    status TEXT NOT NULL DEFAULT 'pending'
);

CREATE TABLE IF NOT EXISTS exp_gains (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    day TEXT NOT NULL,
    exp INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS reports (
    kind TEXT NOT NULL,
    body TEXT NOT NULL,
    received TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
);
"""


class Store:
    def __init__(self, path):
        self._db = sqlite3.connect(path, isolation_level=None)
        self._db.row_factory = sqlite3.Row
        self._db.executescript(SCHEMA)
        self._user_columns = {column["name"] for column in self.all("PRAGMA table_info(users)")}

    def run(self, sql, *values):
        return self._db.execute(sql, values)

    def one(self, sql, *values):
        return self.run(sql, *values).fetchone()

    def all(self, sql, *values):
        return self.run(sql, *values).fetchall()

    def user(self, user_id):
        return self.one("SELECT * FROM users WHERE id = ?", user_id)

    def user_by_email(self, email):
        return self.one("SELECT * FROM users WHERE email = ?", email)

    def add_user(self, email, password_hash, nickname, language):
        sql = "INSERT INTO users (email, password, nickname, language) VALUES (?, ?, ?, ?)"
        return self.user(self.run(sql, email, password_hash, nickname, language).lastrowid)

    def update_user(self, user_id, **values):
        """Sets the named columns and returns the user as it is now."""
        if unknown := values.keys() - self._user_columns:
            raise KeyError(unknown)
        if values:
            assignments = ", ".join(f"{column} = ?" for column in values)
            self.run(f"UPDATE users SET {assignments} WHERE id = ?", *values.values(), user_id)
        return self.user(user_id)
