#!/usr/bin/python
# -*- coding: utf-8 -*-

from __future__ import annotations

DOCUMENTATION = r"""
module: address_book_info
short_description: Read a Quillon518's printer address book as data
description:
  - Reads the printer address book of one Pelmora Quillon518 through C(abectl read) and returns
    it as abectl's JSON book, for registers, reports and checks. Changes nothing.
  - The book never holds a server entry's password.
version_added: 1.0.0
author:
  - Address Book Editor developers
extends_documentation_fragment:
  - pelmora.quillon518.device
attributes:
  check_mode:
    support: full
    description: The module only reads.
"""

EXAMPLES = r"""
- name: Read the book of every printer
  pelmora.quillon518.address_book_info:
    device: "{{ quillon518_device | default(inventory_hostname) }}"
  delegate_to: localhost
  register: printer

- name: Every printer must hold the night desk's fax number
  ansible.builtin.assert:
    that: "'0311112222' in (printer.book.fax | map(attribute='number'))"
"""

RETURN = r"""
device:
  description: The device as given.
  returned: always
  type: str
  sample: 192.0.2.7
reached:
  description: Whether the device answered.
  returned: always
  type: bool
book:
  description: The device's printer book as abectl's JSON book (fax, faxGroup, email, emailGroup,
    server, subjectBody), without passwords.
  returned: success
  type: dict
  sample: {"fax": [{"id": 1, "name": "Head Office", "number": "0312345678"}]}
records:
  description: The number of records per kind (1 for a subject and body that are set).
  returned: success
  type: dict
  sample: {"fax": 12, "faxGroup": 1, "email": 4, "emailGroup": 0, "server": 1, "subjectBody": 1}
"""

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.pelmora.quillon518.plugins.module_utils.abectl import (
    PRINTER_KINDS,
    Abectl,
    AbectlFailure,
    device_argument_spec,
)


def record_count(value):
    if isinstance(value, dict):
        return 1 if any(value.values()) else 0
    return len(value or [])


def main():
    module = AnsibleModule(argument_spec=device_argument_spec(), supports_check_mode=True)
    abectl = Abectl(module)
    try:
        book = abectl.run_json(["read"] + abectl.device_arguments() + ["--format", "json"])
    except AbectlFailure as failure:
        abectl.fail(failure)
    module.exit_json(
        changed=False,
        device=abectl.device,
        reached=True,
        book=book,
        records={kind: record_count(book.get(kind)) for kind in PRINTER_KINDS},
    )


if __name__ == "__main__":
    main()
