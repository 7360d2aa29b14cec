#!/usr/bin/env python3
"""A local stand-in for the game's remote services, for tests and for trying the more-games window.

It serves, on 127.0.0.1 only:
  /main/cfg/GetGameCount.json        the game count (plain text)
  /main/cfg/more_game.json           the list of games (a JSON array)
  /main/icon_ms/<id>_s.png           the icons (drawn here, no files needed)
  /store/apps/details?id=..&hl=..    a store page that lists a version
  /index.php/api/matrix_game/index   install reports (answers "Ok"; recorded)
  /index.php/index/Logs              error-log uploads (recorded)
Every request's path is recorded too (kind "get").

Usage:
  python3 tools/moregames/fixture_server.py [--port 8765] [--point DATA_DIR] [--open-gate]
                                            [--config cfg.json] [--records rec.jsonl] [--lifetime S]

--point writes the address settings into the game's settings store in DATA_DIR (settings.db), so
`puzzle-parlour --data DATA_DIR` talks to this server; --open-gate also marks the player as no longer
new (four launches counted, so no rate-us offer either), so the list is fetched on the first run. The server prints "PORT <n>" once it listens and stops
by itself after --lifetime seconds (0: runs until interrupted).

--config is a JSON object; every member is optional:
  "count": "4"                      text of the count file
  "list": [...] or "list_text": ""  the list (default: four games and a few broken entries)
  "icons": {"<id>": "good" | "oversized" | "not_image" | "too_many_bytes" | "missing"}
  "delay": {"<path>": seconds}      wait before answering that path
  "status": {"<path>": 500}         answer that path with this HTTP status
  "matrix_answer": "Ok"             the install report's answer
  "store_version": "1.0.0"          the version the store page lists ("" for a page without one)
"""
import argparse
import functools
import json
import os
import sqlite3
import struct
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

DEFAULT_LIST = [
    {"id": 101, "pkg_name": "com.parlour.dicetower", "name": "Dice Tower", "game_type": 1, "game_group": 1, "version": 1},
    {"id": 102, "pkg_name": "com.parlour.colorpour", "name": "Colour Pour", "game_type": 1, "game_group": 2, "version": 1},
    {"id": 103, "pkg_name": "com.parlour.tilegarden", "name": "Tile Garden", "game_type": 2, "game_group": 3, "version": 1},
    {"id": 104, "pkg_name": "com.parlour.blockbay", "name": "Block Bay", "game_type": 2, "game_group": 4, "version": 1},
    # Broken and hostile entries the game must skip.
    {"id": 105, "pkg_name": "../../etc/passwd", "name": "bad package", "game_group": 5},
    {"id": 106, "pkg_name": "com.x; rm -rf /", "name": "bad package", "game_group": 6},
    {"id": -3, "pkg_name": "com.parlour.negative", "game_group": 7},
    {"id": "107", "pkg_name": "com.parlour.textid"},
    "not an object",
    {"id": 108, "pkg_name": "com.parlour.sneaky", "name": "Sneaky", "game_group": 8, "img": 1, "_ClickNum": 99},
    # The game's own package: stored, never shown.
    {"id": 109, "pkg_name": "com.puzzleparlour.game", "name": "Puzzle Parlour", "game_group": 9},
]
COLOURS = {101: ((255, 126, 182), (200, 60, 130)), 102: ((95, 200, 255), (40, 110, 220)),
           103: ((255, 200, 61), (220, 130, 20)), 104: ((76, 217, 123), (30, 150, 80)),
           108: ((142, 124, 255), (90, 70, 224))}


def png(width, height, rows):
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


@functools.lru_cache(maxsize=64)
def icon(game_id, size=128):
    """A rounded tile in the game's colours with white pips (one to four, by id)."""
    top, bottom = COLOURS.get(game_id, ((180, 170, 230), (110, 90, 200)))
    pips = {1: [(0.5, 0.5)], 2: [(0.3, 0.3), (0.7, 0.7)], 3: [(0.28, 0.28), (0.5, 0.5), (0.72, 0.72)],
            0: [(0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7)]}[game_id % 4]
    r = size * 0.22
    rows = []
    for y in range(size):
        t = y / (size - 1)
        col = bytes(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        row = bytearray()
        for x in range(size):
            # Rounded corners.
            cx = min(max(x, r), size - 1 - r)
            cy = min(max(y, r), size - 1 - r)
            inside = (x - cx) ** 2 + (y - cy) ** 2 <= r * r
            if not inside:
                row += b"\x00\x00\x00\x00"
                continue
            white = any((x - px * size) ** 2 + (y - py * size) ** 2 <= (size * 0.1) ** 2 for px, py in pips)
            row += (b"\xff\xff\xff" if white else col) + b"\xff"
        rows.append(bytes(row))
    return png(size, size, rows)


@functools.lru_cache(maxsize=1)
def oversized():
    # Small on the wire, 2048 x 2048 once decoded.
    w = 2048
    return png(w, w, [b"\x00" * (w * 4)] * w)


def store_page(version):
    data = '[[["%s"]],' % version if version else '[[["no version here"]],'
    return ("<html><head><script>AF_initDataCallback({key: 'ds:1', data: [1]});</script>\n"
            "<script>AF_initDataCallback({key: 'ds:5', note: '包含廣告', data: %s [2]]});</script>\n"
            "</head><body>store</body></html>" % data)


class Fixture:
    def __init__(self, config, records):
        self.config = config
        self.records = records
        self.lock = threading.Lock()

    def record(self, kind, query):
        if not self.records:
            return
        with self.lock, open(self.records, "a", encoding="utf-8") as f:
            f.write(json.dumps({"kind": kind, "query": query, "time": time.time()}, ensure_ascii=False) + "\n")
            f.flush()


def make_handler(fx):
    class Handler(BaseHTTPRequestHandler):
        def log_message(self, fmt, *args):
            pass

        def send(self, status, body, kind="text/plain; charset=utf-8"):
            if isinstance(body, str):
                body = body.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass

        def do_GET(self):
            cfg = fx.config
            url = urlsplit(self.path)
            path = url.path
            query = {k: v[0] for k, v in parse_qs(url.query, keep_blank_values=True).items()}
            delay = cfg.get("delay", {}).get(path)
            if delay:
                time.sleep(float(delay))
            status = cfg.get("status", {}).get(path)
            fx.record("get", {"path": path})
            if path == "/index.php/api/matrix_game/index":
                fx.record("install", query)
            elif path == "/index.php/index/Logs":
                fx.record("log", query)
            if status:
                return self.send(int(status), "error")
            if path == "/main/cfg/GetGameCount.json":
                return self.send(200, str(cfg.get("count", "4")))
            if path == "/main/cfg/more_game.json":
                if "list_text" in cfg:
                    return self.send(200, cfg["list_text"])
                return self.send(200, json.dumps(cfg.get("list", DEFAULT_LIST), ensure_ascii=False),
                                 "application/json")
            if path.startswith("/main/icon_ms/") and path.endswith("_s.png"):
                name = path[len("/main/icon_ms/"):-len("_s.png")]
                kind = cfg.get("icons", {}).get(name, "good")
                if kind == "missing" or not name.isdigit():
                    return self.send(404, "no such icon")
                if kind == "oversized":
                    return self.send(200, oversized(), "image/png")
                if kind == "not_image":
                    return self.send(200, "<html>this is not a picture</html>", "image/png")
                if kind == "too_many_bytes":
                    return self.send(200, b"\x89PNG\r\n\x1a\n" + os.urandom(700 * 1024), "image/png")
                return self.send(200, icon(int(name)), "image/png")
            if path == "/store/apps/details":
                fx.record("store", query)
                return self.send(200, store_page(cfg.get("store_version", "1.0.0")), "text/html; charset=utf-8")
            if path == "/index.php/api/matrix_game/index":
                return self.send(200, cfg.get("matrix_answer", "Ok"))
            if path == "/index.php/index/Logs":
                return self.send(200, "logged")
            return self.send(404, "not found")
    return Handler


def point(data_dir, base, open_gate):
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "settings.db"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
               "ival INTEGER, fval REAL, sval TEXT)")
    for key in ("moregames.Host", "moregames.ReportHost", "logs.Host", "store.Host"):
        db.execute("INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?, 2, NULL, NULL, ?)",
                   (key, base))
    if open_gate:
        db.execute("INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES ('AutoFirst', 0, 4, NULL, NULL)")
    db.commit()
    db.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--config")
    ap.add_argument("--records")
    ap.add_argument("--lifetime", type=float, default=0)
    ap.add_argument("--point")
    ap.add_argument("--open-gate", action="store_true")
    args = ap.parse_args()
    config = {}
    if args.config:
        with open(args.config, encoding="utf-8") as f:
            config = json.load(f)
    fx = Fixture(config, args.records)
    # Drawn before listening, so icons answer at once.
    for entry in config.get("list", DEFAULT_LIST):
        if isinstance(entry, dict) and isinstance(entry.get("id"), int) and entry["id"] >= 0:
            icon(entry["id"])
    server = ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(fx))
    server.daemon_threads = True
    port = server.server_address[1]
    if args.point:
        point(args.point, "http://127.0.0.1:%d" % port, args.open_gate)
    print("PORT %d" % port, flush=True)
    if args.lifetime > 0:
        threading.Timer(args.lifetime, server.shutdown).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == "__main__":
    sys.exit(main())
