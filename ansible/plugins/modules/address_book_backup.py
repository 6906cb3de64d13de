#!/usr/bin/python
# -*- coding: utf-8 -*-

from __future__ import annotations

DOCUMENTATION = r"""
module: address_book_backup
short_description: Back up a Quillon518's printer address book to the control node
description:
  - Backs up the printer address book of one Pelmora Quillon518 through C(abectl backup) to a
    file on the control node, readable by its owner only (a backup holds the server entries'
    passwords).
  - The file is replaced only when the device's book differs from the last backup in it, and the
    task then reports a change; a failed backup leaves the last one whole.
version_added: 1.0.0
author:
  - Address Book Editor developers
extends_documentation_fragment:
  - pelmora.quillon518.device
options:
  dest:
    description:
      - The backup file on the control node; its folder must exist. Give it the extension C(.abk)
        to restore it with M(pelmora.quillon518.address_book) or C(abectl restore).
    type: path
    required: true
attributes:
  check_mode:
    support: full
    description: The device is read and compared with the last backup; the file is left as it is.
"""

EXAMPLES = r"""
- name: Keep a backup of each printer's book, by host name
  pelmora.quillon518.address_book_backup:
    device: "{{ quillon518_device | default(inventory_hostname) }}"
    dest: "/var/backups/printers/{{ inventory_hostname }}.abk"
  delegate_to: localhost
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
dest:
  description: The backup file.
  returned: success
  type: str
  sample: /var/backups/printers/printer-7.abk
checksum:
  description: The SHA-1 of the device's backup.
  returned: success
  type: str
size:
  description: The size of the device's backup in bytes.
  returned: success
  type: int
"""

import os
import tempfile

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.pelmora.quillon518.plugins.module_utils.abectl import (
    Abectl,
    AbectlFailure,
    device_argument_spec,
)


def same_content(first, second):
    if not os.path.isfile(second) or os.path.getsize(first) != os.path.getsize(second):
        return False
    with open(first, "rb") as one, open(second, "rb") as other:
        return one.read() == other.read()


def main():
    argument_spec = device_argument_spec()
    argument_spec.update(dest=dict(type="path", required=True))
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True)
    abectl = Abectl(module)
    dest = module.params["dest"]
    folder = os.path.dirname(os.path.abspath(dest))
    if not os.path.isdir(folder):
        module.fail_json(msg="the folder of %s does not exist" % dest, device=abectl.device)

    # The new backup is made beside the last one, so that it replaces it in one rename.
    handle, fresh = tempfile.mkstemp(prefix=".%s." % os.path.basename(dest), suffix=".abk", dir=folder)
    os.close(handle)
    try:
        try:
            abectl.run(["backup"] + abectl.device_arguments() + [fresh])
        except AbectlFailure as failure:
            abectl.fail(failure)
        os.chmod(fresh, 0o600)
        result = dict(
            device=abectl.device,
            reached=True,
            dest=dest,
            size=os.path.getsize(fresh),
            checksum=module.sha1(fresh),
            changed=not same_content(fresh, dest),
        )
        if result["changed"] and not module.check_mode:
            os.replace(fresh, dest)
    finally:
        if os.path.exists(fresh):
            os.unlink(fresh)
    module.exit_json(**result)


if __name__ == "__main__":
    main()
