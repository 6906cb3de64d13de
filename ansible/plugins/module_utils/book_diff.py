# -*- coding: utf-8 -*-
# Ansible's before and after of a device's book: one line per record, so that a diff shows each
# record that changes as the record it was and the record it becomes.

from __future__ import annotations

import json

from ansible_collections.pelmora.quillon518.plugins.module_utils.abectl import PRINTER_KINDS

# The field texts of abectl's differences that are no texts in its JSON book.
NUMBER_FIELDS = ("port", "commMode")
LIST_FIELDS = ("members",)
HIDDEN = "********"


def book_value(field, text):
    if field in NUMBER_FIELDS:
        return int(text) if text.lstrip("-").isdigit() else text
    if field in LIST_FIELDS:
        return [int(member) for member in text.split(",") if member.strip().isdigit()]
    return text


def records_by_id(book, kind):
    value = book.get(kind)
    if kind == "subjectBody":
        return {0: dict(value)} if isinstance(value, dict) else {}
    return {record.get("id", 0): {k: v for k, v in record.items() if k != "id"} for record in value or []}


def with_changes(records, changes):
    after = {rid: dict(fields) for rid, fields in records.items()}
    for change in changes.get("removed", []):
        after.pop(change.get("id", 0), None)
    for change in changes.get("added", []):
        after[change.get("id", 0)] = {}
    for change in changes.get("added", []) + changes.get("changed", []):
        record = after[change.get("id", 0)]
        for field, values in change.get("fields", {}).items():
            # A password never reaches the output: that it changes shows as the hidden text.
            record[field] = HIDDEN if field == "password" else book_value(field, values.get("after", ""))
    return after


def shown(records):
    # Fields left empty are the same as fields left out: neither side shows them.
    return {
        rid: {field: value for field, value in fields.items() if value not in ("", 0, [], None)}
        for rid, fields in records.items()
    }


def lines(kind, records):
    return [
        "%s %s: %s" % (kind, rid, json.dumps(fields, sort_keys=True, ensure_ascii=False))
        for rid, fields in sorted(records.items())
    ]


def book_diff(device, before_book, differences):
    """Ansible's diff of the device's book before_book (as abectl read prints it) changed by
    abectl's differences."""
    before, after = [], []
    for kind in PRINTER_KINDS:
        records = records_by_id(before_book, kind)
        before += lines(kind, shown(records))
        after += lines(kind, shown(with_changes(records, differences.get(kind, {}))))
    return dict(
        before="\n".join(before) + "\n",
        after="\n".join(after) + "\n",
        before_header="%s (device)" % device,
        after_header="%s (book)" % device,
    )
