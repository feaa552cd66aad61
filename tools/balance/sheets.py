"""Writes rows as the sheets that the game reads. Each table's columns are those of its base sheet."""

from pathlib import Path

TABLES = Path(__file__).resolve().parents[2] / "assets" / "tables"
NOTICE = "// Written by tools/balance/balance.py: change the curves there, not this sheet."
ROW_NUMBERS = ("Dummy", "DummyID", "DummyIndex")


def resource(group, name, value, pattern="Resource{}"):
    """The three cells of a resource code."""
    return {pattern.format("Group"): group, pattern.format("Name"): name, pattern.format("Value"): value}


def consumable(name, value, pattern="Resource{}"):
    return resource("Consumables", name, value, pattern)


def _cell(value):
    if isinstance(value, (list, tuple)):
        return ";".join(map(str, value))
    return f"{value:g}" if isinstance(value, float) else str(value)


def write(table, rows, layer=None):
    """Writes the base sheet, or that of a layer such as "cities/Venice". Rows are numbered here."""
    base = next((TABLES / "base").rglob(f"{table}.tsv"))
    header = [line for line in base.read_text().splitlines() if not line.startswith("//")][:3]
    columns, types = header[1].split("\t"), header[2].split("\t")
    lines = [NOTICE, *header]
    for number, row in enumerate(rows, 1):
        assert row.keys() <= set(columns), f"{table} has no {row.keys() - set(columns)}"
        blanks = (number if name in ROW_NUMBERS else 0 if kind == "int" else "" for name, kind in zip(columns, types))
        lines.append("\t".join(_cell(row.get(name, blank)) for name, blank in zip(columns, blanks)))
    path = TABLES / layer / base.name if layer else base
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n")
