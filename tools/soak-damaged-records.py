#!/usr/bin/env python3
"""Damages saved role records at random and plays on them with keltra-drive.

Each run copies a profile that holds the player's roles on both servers, changes one to three random bytes of a
role's record (the player's own on one server, or a seeded captain's), logs in and plays random steps. The
player's own damage must be named with the saved game's file or play on unharmed, and the other server must
still play; a seeded captain's damage must keep nobody out. Every run that ends otherwise is printed with what
the driver told.

    tools/soak-damaged-records.py build/bin/keltra-drive --target own --server ready --runs 50
"""
import argparse
import os
import random
import shutil
import sqlite3
import subprocess
import tempfile

LOGIN = {"fresh": "beginner", "ready": "veteran"}
REALM = {"fresh": 1, "ready": 2}
OTHER = {"fresh": "ready", "ready": "fresh"}
SANITIZER_MARKS = ("runtime error:", "AddressSanitizer", "LeakSanitizer")
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


def play(drive, profile, server, steps, seed):
    script = f"login {LOGIN[server]}\n" + (f"monkey {steps}\n" if steps else "")
    run = subprocess.run([drive, "--profile", profile, "--seed", str(seed)], input=script, text=True,
                         capture_output=True, env=ENV, errors="replace", timeout=1800)
    return run.returncode, run.stdout + run.stderr


def damage(database, target, server, dice):
    """Changes random bytes of a role's record behind the server's back; returns the role and the changes."""
    db = sqlite3.connect(database)
    realm = REALM[server]
    seeded = "account = 0" if target == "seeded" else "account != 0"
    ids = [row[0] for row in db.execute(f"SELECT id FROM roles WHERE realm = ? AND {seeded}", (realm,))]
    rid = dice.choice(ids)
    (state,) = db.execute("SELECT CAST(state AS BLOB) FROM roles WHERE id = ?", (rid,)).fetchone()
    state = bytearray(state)
    changes = []
    for _ in range(dice.choice([1, 1, 1, 2, 3])):
        at = dice.randrange(len(state))
        was = state[at]
        state[at] = was ^ (1 << dice.randrange(8)) if dice.random() < 0.7 else dice.randrange(256)
        changes.append(f"{at}:{was:02x}->{state[at]:02x}")
    db.execute("UPDATE roles SET state = CAST(? AS TEXT) WHERE id = ?", (bytes(state), rid))
    db.commit()
    db.close()
    return rid, changes


def verdict(target, rid, code, out):
    if any(mark in out for mark in SANITIZER_MARKS):
        return "sanitizer"
    if "error datas" in out:
        return "error datas"
    if code == 0:
        return "played"
    if target == "own" and "with code 14" in out and f"role {rid} " in out:
        return "named"
    return "other"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", help="keltra-drive, of the release or the sanitizer build")
    parser.add_argument("--target", choices=["own", "seeded"], required=True)
    parser.add_argument("--server", choices=["fresh", "ready"], required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--steps", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    dice = random.Random(args.seed)
    tally = {}
    with tempfile.TemporaryDirectory() as work:
        base = os.path.join(work, "base")
        for server in ("fresh", "ready"):
            code, out = play(args.drive, base, server, 0, 1)
            if code != 0:
                raise SystemExit(f"the profile could not be made:\n{out}")
        for n in range(args.runs):
            profile = os.path.join(work, f"run{n}")
            shutil.copytree(base, profile)
            rid, changes = damage(os.path.join(profile, "server.db"), args.target, args.server, dice)
            code, out = play(args.drive, profile, args.server, args.steps, dice.randrange(1, 10**6))
            result = verdict(args.target, rid, code, out)
            if args.target == "own":
                other_code, other_out = play(args.drive, profile, OTHER[args.server], 60, n + 1)
                if verdict(args.target, rid, other_code, other_out) != "played":
                    result += ", and the other server failed"
                    out += other_out
            tally[result] = tally.get(result, 0) + 1
            print(f"run {n}: role {rid}, bytes {' '.join(changes)}: {result}", flush=True)
            if result not in ("played", "named"):
                told = [line for line in out.splitlines() if "keltra-drive:" in line or "refused" in line]
                print("\n".join(told[:6]), flush=True)
            shutil.rmtree(profile)
    print("tally:", tally)


if __name__ == "__main__":
    main()
