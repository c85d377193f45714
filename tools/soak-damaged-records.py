#!/usr/bin/env python3
"""Damages saved records at random and plays on them with keltra-drive.

Each run copies a profile that holds the player's roles on both servers, changes one to three random bytes of a
record (the player's own role on one server, a seeded captain's, or a document that the server shares among its
roles), logs in and plays random steps. The player's own damage, and a shared document's, must be named with the
saved game's file or play on unharmed, and the other server must still play; a seeded captain's damage must
keep nobody out. No reply may hold a text that is not UTF-8, and the sanitizer build may tell nothing. Every run
that ends otherwise is printed with what the driver told.

    tools/soak-damaged-records.py build/bin/keltra-drive --target own --server ready --runs 50

A run "played" when the driver met no refusal; "met" when it also logged that it left damage out.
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
ROLES = ("own", "seeded")
SHARED = ("worldChat", "arena", "demonLord", "opened")
SANITIZER_MARKS = ("runtime error:", "AddressSanitizer", "LeakSanitizer")
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


def play(drive, profile, server, steps, seed, newcomer=False):
    # A newcomer to the fresh server makes a role of its own on the screen that asks for one.
    who = "new" if newcomer and server == "fresh" else LOGIN[server]
    script = f"login {who}\n" + (f"monkey {steps}\n" if steps else "")
    log = os.path.join(profile, "sdcard", "keltra", "log.log")
    if os.path.exists(log):
        os.remove(log)
    run = subprocess.run([drive, "--profile", profile, "--seed", str(seed)], input=script, text=True,
                         capture_output=True, env=ENV, errors="replace", timeout=1800)
    # The game's log tells of a reply that it could not read, which it answers with its box of error datas.
    told = ""
    if os.path.exists(log):
        with open(log, errors="replace") as lines:
            told = lines.read()
    return run.returncode, run.stdout + run.stderr + told


def flipped(state, dice):
    """The record with one to three random bytes changed, and the changes."""
    state = bytearray(state)
    changes = []
    for _ in range(dice.choice([1, 1, 1, 2, 3])):
        at = dice.randrange(len(state))
        was = state[at]
        state[at] = was ^ (1 << dice.randrange(8)) if dice.random() < 0.7 else dice.randrange(256)
        changes.append(f"{at}:{was:02x}->{state[at]:02x}")
    return bytes(state), changes


def damage(database, target, server, dice):
    """Changes random bytes of a record behind the server's back; returns how the log names the record and the
    changes."""
    db = sqlite3.connect(database)
    realm = REALM[server]
    if target in ROLES:
        seeded = "account = 0" if target == "seeded" else "account != 0"
        ids = [row[0] for row in db.execute(f"SELECT id FROM roles WHERE realm = ? AND {seeded}", (realm,))]
        rid = dice.choice(ids)
        (state,) = db.execute("SELECT CAST(state AS BLOB) FROM roles WHERE id = ?", (rid,)).fetchone()
        state, changes = flipped(state, dice)
        db.execute("UPDATE roles SET state = CAST(? AS TEXT) WHERE id = ?", (state, rid))
        record = f"role {rid} "
    else:
        found = db.execute("SELECT CAST(state AS BLOB) FROM shared WHERE realm = ? AND name = ?",
                           (realm, target)).fetchone()
        if not found:
            # The beginner of the fresh server never rises to the demon lord, whose document is written when
            # he is first shown: that server is given the other's, as a player who had risen to him would have.
            found = db.execute("SELECT CAST(state AS BLOB) FROM shared WHERE realm = ? AND name = ?",
                               (REALM[OTHER[server]], target)).fetchone()
        if not found:
            raise SystemExit(f"the profile holds no {target} on the {server} server")
        state, changes = flipped(found[0], dice)
        db.execute("INSERT OR REPLACE INTO shared (realm, name, state) VALUES (?, ?, CAST(? AS TEXT))",
                   (realm, target, state))
        if target == "opened":
            # The mark is read when a role is made: the player comes back as a newcomer, with a platform
            # token of another account, and the old account keeps its roles.
            db.execute("UPDATE accounts SET platform_name = NULL, platform_token_hash = NULL")
            with open(os.path.join(os.path.dirname(database), "platform.token"), "w") as token:
                token.write("%032x" % dice.getrandbits(128))
        record = f"the shared document {target} "
    db.commit()
    db.close()
    return record, changes


def verdict(target, record, code, out):
    if any(mark in out for mark in SANITIZER_MARKS):
        return "sanitizer"
    if "error datas" in out or "a reply has the wrong shape" in out or "the reply has no usable" in out:
        return "error datas"
    if "holds a text that is not UTF-8" in out:
        return "invalid UTF-8"
    if code == 0:
        return "met" if f"record of {record}" in out else "played"
    if target != "seeded" and "with code 14" in out and record in out and out.count("with code ") == out.count(
            "with code 14"):
        return "named"
    return "other"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", help="keltra-drive, of the release or the sanitizer build")
    parser.add_argument("--target", choices=ROLES + SHARED, required=True)
    parser.add_argument("--server", choices=["fresh", "ready"], required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--steps", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    dice = random.Random(args.seed)
    tally = {}
    with tempfile.TemporaryDirectory() as work:
        base = os.path.join(work, "base")
        # The veteran's play opens the demon lord, whose document is written when he is first shown.
        for server, steps, seed in (("fresh", 0, 1), ("ready", 1500 if args.target == "demonLord" else 0, 2)):
            code, out = play(args.drive, base, server, steps, seed)
            if code != 0:
                raise SystemExit(f"the profile could not be made:\n{out}")
        for n in range(args.runs):
            profile = os.path.join(work, f"run{n}")
            shutil.copytree(base, profile)
            record, changes = damage(os.path.join(profile, "server.db"), args.target, args.server, dice)
            newcomer = args.target == "opened"
            code, out = play(args.drive, profile, args.server, args.steps, dice.randrange(1, 10**6), newcomer)
            result = verdict(args.target, record, code, out)
            if args.target != "seeded":
                other_code, other_out = play(args.drive, profile, OTHER[args.server], 60, n + 1, newcomer)
                if verdict(args.target, record, other_code, other_out) not in ("played", "met"):
                    result += ", and the other server failed"
                    out += other_out
            tally[result] = tally.get(result, 0) + 1
            print(f"run {n}: {record}, bytes {' '.join(changes)}: {result}", flush=True)
            if result not in ("played", "met", "named"):
                told = [line for line in out.splitlines()
                        if "keltra-drive:" in line or "refused" in line or "runtime error" in line or "Sanitizer" in line]
                print("\n".join(told[:6]), flush=True)
            shutil.rmtree(profile)
    print("tally:", tally)


if __name__ == "__main__":
    main()
