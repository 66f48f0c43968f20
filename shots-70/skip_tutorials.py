#!/usr/bin/env python3
"""Marks the game's tutorials finished in a data folder's settings, as for a player who has been
through them, so that the runs of other features meet none; `--keep ID` leaves a tutorial to run.
Usage: skip_tutorials.py DATA_DIR [--keep ID]..."""
import argparse
import json
import pathlib
import sqlite3

parser = argparse.ArgumentParser()
parser.add_argument("data")
parser.add_argument("--keep", action="append", default=[])
args = parser.parse_args()
assets = pathlib.Path(__file__).resolve().parent.parent / "assets"
text = (assets / "ui" / "menu" / "tutorials.json").read_text()
config = json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))
with sqlite3.connect(pathlib.Path(args.data) / "settings.db") as db:
    for tutorial in config.get("tutorials", []):
        if tutorial["id"] in args.keep:
            continue
        key = f"tutorial_{tutorial['id']}_finished"
        db.execute("delete from settings where key = ?", (key,))
        db.execute("insert into settings(key, type, value) values (?, 0, 1)", (key,))
