#!/usr/bin/python
# -*- coding: utf-8 -*-

from __future__ import annotations

DOCUMENTATION = r"""
module: address_book
short_description: Make a Quillon518's printer address book equal to a book file
description:
  - Makes the printer address book of one Pelmora Quillon518 equal to a book file (abectl's JSON
    or CSV book, or a backup) for the kinds of record the file gives, or those of I(kinds). The
    kinds left out stay as the device holds them.
  - Runs C(abectl write) on the control node; abectl reads the device and sends only what
    differs. Nothing is sent when nothing differs, and the task then reports no change.
  - A server entry the book gives without a C(password) keeps the password the device holds for
    it, and an empty C(password) clears it.
  - Each write is noted in abectl's audit log; the module returns that line, the counts of
    records added, changed and removed per kind, and the snapshot abectl took of the device's
    book before the write when it names one.
version_added: 1.0.0
author:
  - Address Book Editor developers
extends_documentation_fragment:
  - pelmora.quillon518.device
options:
  book:
    description:
      - The book file on the control node, told by its extension, C(.json) (abectl's JSON book),
        C(.csv) (abectl's CSV book) or C(.abk) (a backup, with the servers' passwords).
    type: path
    required: true
  kinds:
    description:
      - The kinds of record to make equal; the book must give each of them (a kind given as
        C([]) in a JSON book empties the device's).
      - All the kinds the book gives when left out. A backup is always written whole.
    type: list
    elements: str
    choices: [fax, faxGroup, email, emailGroup, server, subjectBody]
attributes:
  check_mode:
    support: full
    description: abectl's dry run (C(abectl write --dry-run)); the device is read, never written.
  diff_mode:
    support: full
    description: The records that differ, one line each, before and after; passwords read C(********).
"""

EXAMPLES = r"""
- name: Give every printer of the site the book kept in git
  pelmora.quillon518.address_book:
    device: "{{ quillon518_device | default(inventory_hostname) }}"
    book: "{{ playbook_dir }}/books/head-office.json"
    panel_password: "{{ vault_panel_password }}"
  delegate_to: localhost

- name: Only the fax entries and fax groups, from a CSV book
  pelmora.quillon518.address_book:
    device: 192.0.2.7
    book: books/fax.csv
    kinds: [fax, faxGroup]
  delegate_to: localhost

- name: A backup taken earlier, back on a device at another port
  pelmora.quillon518.address_book:
    device: "[2001:db8::7]:8080"
    book: backups/printer-7.abk
  delegate_to: localhost
"""

RETURN = r"""
device:
  description: The device as given.
  returned: always
  type: str
  sample: 192.0.2.7
reached:
  description: Whether the device answered (a refused password is an answer).
  returned: always
  type: bool
  sample: true
counts:
  description: Per kind that differs, the records added, changed and removed (to be, in check mode).
  returned: success
  type: dict
  sample: {"fax": {"added": 1, "changed": 2, "removed": 0}}
differences:
  description:
    - What differs, as C(abectl write --format json) prints it; per kind the lists C(added),
      C(changed) and C(removed) of records with their id, name and fields before and after.
  returned: success
  type: dict
  sample: {"fax": {"added": [], "changed": [{"id": 3, "name": "Night Desk",
           "fields": {"name": {"before": "Night Dsk", "after": "Night Desk"}}}], "removed": []}}
snapshot:
  description: The snapshot of the device's book abectl kept before the write, when it names one.
  returned: when changed and not in check mode, and abectl names a snapshot
  type: str
audit:
  description: The line abectl added to its audit log for the write.
  returned: when changed and not in check mode
  type: dict
  sample: {"command": "write", "device": "192.0.2.7", "result": "ok", "source": "abectl",
           "counts": {"fax": {"added": 0, "changed": 1, "removed": 0}}}
"""

import csv
import io
import json
import os
import tempfile

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.pelmora.quillon518.plugins.module_utils.abectl import (
    PRINTER_KINDS,
    Abectl,
    AbectlFailure,
    counts_of,
    device_argument_spec,
    kinds_of,
    start_time,
)
from ansible_collections.pelmora.quillon518.plugins.module_utils.book_diff import book_diff

BOOK_TYPES = (".json", ".csv", ".abk")


def json_book_of(path, kinds):
    with open(path, "rb") as file:
        book = json.load(file)
    if not isinstance(book, dict):
        raise ValueError("%s is not a JSON book: it holds no object" % path)
    missing = [kind for kind in kinds if kind not in book]
    if missing:
        raise ValueError(
            "%s gives no %s: give each kind to make equal (as [] to empty the device's)"
            % (path, ", ".join(missing))
        )
    return json.dumps({kind: book[kind] for kind in kinds}, sort_keys=True).encode("utf-8")


def csv_book_of(path, kinds):
    with open(path, newline="", encoding="utf-8-sig") as file:
        rows = list(csv.reader(file))
    if not rows or "kind" not in rows[0]:
        raise ValueError("%s is not a CSV book: it has no column kind" % path)
    kind_column = rows[0].index("kind")
    kept = [row for row in rows[1:] if len(row) > kind_column and row[kind_column] in kinds]
    missing = [kind for kind in kinds if not any(row[kind_column] == kind for row in kept)]
    if missing:
        raise ValueError(
            "%s has no rows of %s: a CSV book cannot empty a kind, use a JSON book with the kind as []"
            % (path, ", ".join(missing))
        )
    text = io.StringIO()
    csv.writer(text, lineterminator="\r\n").writerows([rows[0]] + kept)
    return text.getvalue().encode("utf-8")


def chosen_book(module, path, kinds):
    """The book file to hand abectl: the one given, or a copy holding only the chosen kinds, in
    the module's own folder and readable by its owner only (a book may hold passwords)."""
    extension = os.path.splitext(path)[1].lower()
    if not kinds:
        return path
    if extension == ".abk":
        module.fail_json(msg="%s is a backup, which is written whole: leave out kinds, or give a JSON or CSV book" % path)
    try:
        content = json_book_of(path, kinds) if extension == ".json" else csv_book_of(path, kinds)
    except (OSError, ValueError) as error:
        module.fail_json(msg="cannot read the book: %s" % error)
    handle, copy = tempfile.mkstemp(suffix=extension, dir=module.tmpdir)
    with os.fdopen(handle, "wb") as file:
        file.write(content)
    return copy


def main():
    argument_spec = device_argument_spec()
    argument_spec.update(
        book=dict(type="path", required=True),
        kinds=dict(type="list", elements="str", choices=list(PRINTER_KINDS)),
    )
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True)
    abectl = Abectl(module)
    path = module.params["book"]
    if os.path.splitext(path)[1].lower() not in BOOK_TYPES:
        module.fail_json(msg="%s is no book abectl writes: give a .json, .csv or .abk file" % path)
    if not os.path.isfile(path):
        module.fail_json(msg="the book %s does not exist" % path)
    book = chosen_book(module, path, module.params["kinds"])

    result = dict(changed=False, device=abectl.device, reached=False)
    try:
        before = abectl.run_json(["read"] + abectl.device_arguments() + ["--format", "json"]) if module._diff else None
        since = start_time()
        arguments = ["write"] + abectl.device_arguments() + ["--format", "json"]
        if module.check_mode:
            arguments.append("--dry-run")
        differences = abectl.run_json(arguments + [book])
    except AbectlFailure as failure:
        abectl.fail(failure)
    result.update(reached=True, differences=kinds_of(differences), counts=counts_of(differences))
    result["changed"] = bool(result["differences"])
    if before is not None:
        result["diff"] = book_diff(abectl.device, before, result["differences"])
    if result["changed"] and not module.check_mode:
        audit = abectl.audit_entry("write", since)
        if audit:
            result["audit"] = audit
        snapshot = differences.get("snapshot") or (audit or {}).get("snapshot")
        if snapshot:
            result["snapshot"] = snapshot
    module.exit_json(**result)


if __name__ == "__main__":
    main()
