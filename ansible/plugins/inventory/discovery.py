# -*- coding: utf-8 -*-

from __future__ import annotations

DOCUMENTATION = r"""
name: discovery
short_description: Quillon518 printers found by SNMP, through abectl discover
description:
  - Finds the Pelmora Quillon518 devices of a site by SNMP with C(abectl discover), one search
    per subnet (all at once), so that a site's printers come into the inventory without typing
    their addresses.
  - Each device becomes a host named by its address, in the group C(quillon518), with the host
    variables C(ansible_host), C(quillon518_device) (the address as the collection's modules
    take it, with I(http_port) when given), C(quillon518_name), C(quillon518_location) and
    C(quillon518_model); I(compose), I(groups) and I(keyed_groups) build more from them.
  - The inventory file's name must end in C(quillon518.yml) or C(quillon518.yaml).
version_added: 1.0.0
author:
  - Address Book Editor developers
extends_documentation_fragment:
  - constructed
options:
  plugin:
    description: The name of this plugin.
    required: true
    choices: [pelmora.quillon518.discovery]
  subnets:
    description:
      - Where to search, each as C(abectl discover --subnet) takes it. An IPv4 address ending in
        C(.0) is swept host by host (1 to 254); any other address is asked alone.
    type: list
    elements: str
    required: true
  community:
    description:
      - The SNMP community the devices answer.
    type: str
    default: public
  timeout:
    description:
      - How long each search lasts, in whole seconds (1 to 600).
    type: int
    default: 4
  snmp_port:
    description:
      - The UDP port the devices' SNMP agents answer on.
    type: int
    default: 161
  http_port:
    description:
      - The port of the devices' address book service, when it is not 80; it becomes part of
        C(quillon518_device).
    type: int
  abectl_path:
    description:
      - The abectl program; a name is looked for in C(PATH), then in C(/usr/lib/address-book-editor).
    type: str
    default: abectl
"""

EXAMPLES = r"""
# site-a.quillon518.yml
plugin: pelmora.quillon518.discovery
subnets:
  - 192.0.2.0
  - 198.51.100.0
community: public
timeout: 4
keyed_groups:
  # a group per site, from the location the devices tell
  - key: quillon518_location
    prefix: site
"""

import json
import os
import shutil
import subprocess

from ansible.errors import AnsibleParserError
from ansible.plugins.inventory import BaseInventoryPlugin, Constructable

PROGRAM_FOLDER = "/usr/lib/address-book-editor"
GROUP = "quillon518"


class InventoryModule(BaseInventoryPlugin, Constructable):
    NAME = "pelmora.quillon518.discovery"

    def verify_file(self, path):
        return super().verify_file(path) and path.endswith(("quillon518.yml", "quillon518.yaml"))

    def parse(self, inventory, loader, path, cache=True):
        super().parse(inventory, loader, path, cache)
        self._read_config_data(path)
        subnets = self.get_option("subnets")
        if not subnets:
            raise AnsibleParserError("%s: give the subnets to search" % path)
        program = self._abectl()
        searches = [(subnet, self._start_search(program, subnet)) for subnet in subnets]
        self.inventory.add_group(GROUP)
        for subnet, search in searches:
            for device in self._devices_found(subnet, search):
                self._add_device(device)

    def _abectl(self):
        path = self.get_option("abectl_path")
        if os.path.sep in path:
            found = path if os.access(path, os.X_OK) else None
        else:
            found = shutil.which(path) or shutil.which(path, path=PROGRAM_FOLDER)
        if not found:
            raise AnsibleParserError("%s is not installed: install the address-book-editor package" % path)
        return found

    def _start_search(self, program, subnet):
        arguments = [
            program, "discover", "--subnet", subnet,
            "--community", self.get_option("community"),
            "--timeout", str(self.get_option("timeout")),
            "--snmp-port", str(self.get_option("snmp_port")),
            "--format", "json",
        ]
        return subprocess.Popen(
            arguments, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE
        )

    def _devices_found(self, subnet, search):
        out, err = search.communicate()
        if search.returncode != 0:
            raise AnsibleParserError(
                "abectl discover --subnet %s: %s" % (subnet, err.decode("utf-8", "replace").strip())
            )
        devices = []
        for line in out.decode("utf-8", "replace").splitlines():
            try:
                device = json.loads(line)
            except ValueError:
                continue
            if isinstance(device, dict) and device.get("address"):
                devices.append(device)
        return devices

    def _device_address(self, address):
        port = self.get_option("http_port")
        if not port:
            return address
        return "[%s]:%d" % (address, port) if ":" in address else "%s:%d" % (address, port)

    def _add_device(self, device):
        host = device["address"]
        self.inventory.add_host(host, group=GROUP)
        variables = {
            "ansible_host": host,
            "quillon518_device": self._device_address(host),
            "quillon518_name": device.get("name", ""),
            "quillon518_location": device.get("location", ""),
            "quillon518_model": device.get("model", ""),
        }
        for name, value in variables.items():
            self.inventory.set_variable(host, name, value)
        strict = self.get_option("strict")
        self._set_composite_vars(self.get_option("compose"), variables, host, strict=strict)
        self._add_host_to_composed_groups(self.get_option("groups"), variables, host, strict=strict)
        self._add_host_to_keyed_groups(self.get_option("keyed_groups"), variables, host, strict=strict)
