# -*- coding: utf-8 -*-
# The options every module of the collection takes to reach a device through abectl.

from __future__ import annotations


class ModuleDocFragment:
    DOCUMENTATION = r"""
options:
  device:
    description:
      - The device, as abectl's C(--net) takes it, C(ADDRESS) or C(ADDRESS:PORT) (an IPv6 address
        in brackets, C([2001:db8::1]:8080)); the port is 80 unless given.
      - C(usb) for the device on USB, through its IPP-over-USB proxy.
      - The inventory plugin C(pelmora.quillon518.discovery) sets the host variable
        C(quillon518_device) to this value for every device it finds.
    type: str
    required: true
  panel_password:
    description:
      - The device's panel lock password (four digits), when its panel is locked.
      - It reaches abectl through its environment, never its command line, and is kept out of
        Ansible's output and logs.
      - Taken from the environment variable C(ABECTL_PASSWORD) of the control node when not given.
    type: str
  abectl_path:
    description:
      - The abectl program to run; a name is looked for in C(PATH), then in the program's folder
        C(/usr/lib/address-book-editor).
    type: path
    default: abectl
notes:
  - The printers run no Python. Run the modules on the control node or a site's jump host (with
    C(delegate_to) or a local connection), one device per host.
requirements:
  - abectl, from the Address Book Editor's Debian package C(address-book-editor).
"""
