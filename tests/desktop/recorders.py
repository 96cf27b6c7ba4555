"""Loopback recorders between the desktop host and the local servers: every web-service command and
every game-server frame the host sends is kept, so that a test sees the requests exactly as sent."""

import http.server
import json
import socket
import struct
import threading
import time
import urllib.parse
import urllib.request


def _encode_strings(node):
    # The web service's replies carry their strings URL-encoded.
    if isinstance(node, str):
        return urllib.parse.quote(node, safe="")
    if isinstance(node, list):
        return [_encode_strings(n) for n in node]
    if isinstance(node, dict):
        return {k: _encode_strings(v) for k, v in node.items()}
    return node


class WebRecorder:
    """A web service in front of the local one. Commands named in `answers` ("Class/method") get
    the answer given instead of the local service's; each game server a reply names is put behind a
    GameRecorder of its own."""

    def __init__(self, upstream, answers=None):
        self.upstream = upstream
        self.answers = dict(answers or {})
        self.commands = []  # (class/method, args)
        self.games = []
        self._lock = threading.Lock()
        recorder = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
                reply = recorder._answer(self.path, body, self.headers.get("Content-Type", ""))
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                self.wfile.write(reply)

            def log_message(self, *args):
                pass

        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        path = urllib.parse.urlparse(upstream).path
        self.url = "http://127.0.0.1:%d%s" % (self._server.server_address[1], path)

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        for game in self.games:
            game.stop()

    def sent(self, name):
        with self._lock:
            return [args for command, args in self.commands if command == name]

    def _answer(self, path, body, content_type):
        request = json.loads(urllib.parse.unquote_plus(body.decode()))
        names = []
        for command in request.get("args", {}).get("commands", []) or []:
            name = "%s/%s" % (command.get("class"), command.get("method"))
            names.append((str(command.get("cid")), name))
            with self._lock:
                self.commands.append((name, command.get("args")))
        upstream = urllib.request.Request(self.upstream, data=body, headers={"Content-Type": content_type})
        with urllib.request.urlopen(upstream, timeout=10) as reply:
            answer = json.loads(reply.read().decode())
        results = answer.get("result", {}).get("result")
        if isinstance(results, dict):
            for cid, name in names:
                if name in self.answers:
                    results[cid] = _encode_strings(self.answers[name])
                elif name == "Game/choseGameServer" and isinstance(results.get(cid), dict):
                    self._recorded_game(results[cid])
        return json.dumps(answer).encode()

    def _recorded_game(self, result):
        port = result.get("port")
        if not isinstance(port, int) or port <= 0:
            return
        game = GameRecorder(("127.0.0.1", port))
        with self._lock:
            self.games.append(game)
        result["port"] = game.port


class GameRecorder:
    """A game server's port that keeps every frame the client sends. With an upstream it relays both
    ways; without one it answers the connect handshake itself, and each frame id of `replies` with
    the (id, body) frame given."""

    def __init__(self, upstream=None, replies=None):
        self.upstream = upstream
        self.replies = dict(replies or {})
        self.frames = []  # (id, body)
        self._lock = threading.Lock()
        self._listener = socket.create_server(("127.0.0.1", 0))
        self.port = self._listener.getsockname()[1]
        self._stopping = False
        threading.Thread(target=self._accept, daemon=True).start()

    def stop(self):
        self._stopping = True
        self._listener.close()

    def sent(self, frame_id):
        with self._lock:
            return [body for i, body in self.frames if i == frame_id]

    def _accept(self):
        while not self._stopping:
            try:
                client, _ = self._listener.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(client,), daemon=True).start()

    def _serve(self, client):
        server = socket.create_connection(self.upstream) if self.upstream else None
        if server is not None:
            threading.Thread(target=self._pump, args=(server, client), daemon=True).start()
        pending = b""
        try:
            while True:
                data = client.recv(65536)
                if not data:
                    break
                if server is not None:
                    server.sendall(data)
                pending += data
                while len(pending) >= 4:
                    length = struct.unpack(">i", pending[:4])[0]
                    if length < 4 or len(pending) < 4 + length:
                        break
                    frame_id = struct.unpack(">i", pending[4:8])[0]
                    body = pending[8:4 + length]
                    pending = pending[4 + length:]
                    with self._lock:
                        self.frames.append((frame_id, body))
                    if server is None and frame_id == 10000:
                        now = int(time.time() * 1000)
                        reply = body[-8:].rjust(8, b"\0") + struct.pack(">qb", now, 0)
                        client.sendall(struct.pack(">ii", 4 + len(reply), 10001) + reply)
                    elif server is None and frame_id in self.replies:
                        reply_id, reply = self.replies[frame_id]
                        client.sendall(struct.pack(">ii", 4 + len(reply), reply_id) + reply)
        except OSError:
            pass
        finally:
            client.close()
            if server is not None:
                server.close()

    @staticmethod
    def _pump(source, target):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                target.sendall(data)
        except OSError:
            pass
        finally:
            try:
                target.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
