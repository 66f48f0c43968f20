# The level daily operations open at: the shipped sheet's configs page (its first row) when it has
# one, else the config asset's "availableFromLevel". Argument: the repository root.
import csv, json, os, re, sys

root = sys.argv[1]
page = os.path.join(root, "assets", "balance", "daily_operations", "configs.csv")
if os.path.exists(page):
    with open(page, newline="") as f:
        rows = list(csv.DictReader(f))
    if rows and rows[0].get("available_from_level"):
        print(int(rows[0]["available_from_level"]))
        sys.exit(0)
with open(os.path.join(root, "assets", "configs", "daily_operations.json")) as f:
    text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
print(json.loads(text)["availableFromLevel"])
