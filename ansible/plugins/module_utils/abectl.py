# -*- coding: utf-8 -*-
# What the collection's modules share: running abectl for one device and reading its JSON.

from __future__ import annotations

import datetime
import json
import os

from ansible.module_utils.basic import env_fallback

# The kinds of the printer book, in the order abectl lists them.
PRINTER_KINDS = ("fax", "faxGroup", "email", "emailGroup", "server", "subjectBody")
PASSWORD_VARIABLE = "ABECTL_PASSWORD"
PROGRAM_FOLDER = "/usr/lib/address-book-editor"
# abectl's exit code for a device or a file that failed.
EXIT_FAILURE = 2
# abectl's words for a device that gave no answer at all (see abectl's failure messages).
NO_ANSWER = "did not answer"


def device_argument_spec():
    return dict(
        device=dict(type="str", required=True),
        panel_password=dict(type="str", no_log=True, fallback=(env_fallback, [PASSWORD_VARIABLE])),
        abectl_path=dict(type="path", default="abectl"),
    )


class AbectlFailure(Exception):
    """abectl failed for the device: its message, and whether the device answered at all."""

    def __init__(self, message, reached, rc):
        super().__init__(message)
        self.message = message
        self.reached = reached
        self.rc = rc


class Abectl:
    """abectl run for one device, as the module's parameters name it."""

    def __init__(self, module):
        self.module = module
        self.device = module.params["device"]
        path = module.params["abectl_path"]
        if os.path.sep in path:
            if not os.access(path, os.X_OK):
                module.fail_json(msg="abectl is not at %s: install the address-book-editor package" % path)
            self.program = path
        else:
            self.program = module.get_bin_path(path, opt_dirs=[PROGRAM_FOLDER])
            if not self.program:
                module.fail_json(msg="%s is not installed: install the address-book-editor package" % path)

    def device_arguments(self):
        if self.device.lower() == "usb":
            return ["--usb"]
        return ["--net", self.device]

    def run(self, arguments):
        """Runs abectl; its standard output, or AbectlFailure with its message."""
        # The password goes through the environment: an argument would show in the process list.
        environment = {}
        password = self.module.params.get("panel_password")
        if password:
            environment[PASSWORD_VARIABLE] = password
        rc, out, err = self.module.run_command(
            [self.program] + arguments, environ_update=environment, check_rc=False
        )
        if rc != 0:
            raise AbectlFailure(self.failure_message(err, rc), NO_ANSWER not in err, rc)
        return out

    def run_json(self, arguments):
        out = self.run(arguments)
        try:
            return json.loads(out) if out.strip() else {}
        except ValueError:
            raise AbectlFailure(
                "device %s: abectl printed no JSON: %s" % (self.device, out.strip()[:200]), True, 0
            )

    def failure_message(self, err, rc):
        lines = [line.strip() for line in err.splitlines() if line.strip()]
        message = " ".join(lines) or "abectl ended with exit code %d" % rc
        # abectl names the device in its own messages; a message about anything else gets it here.
        if self.device not in message:
            message = "device %s: %s" % (self.device, message)
        return message

    def fail(self, failure, **result):
        self.module.fail_json(
            msg=failure.message, device=self.device, reached=failure.reached, rc=failure.rc, **result
        )

    def audit_entry(self, command, since):
        """The audit log's last line of this command for the device from since on, or None."""
        try:
            out = self.run(
                ["log", "--device", self.device, "--since", since, "--format", "json"]
            )
        except AbectlFailure:
            return None
        entries = []
        for line in out.splitlines():
            try:
                entry = json.loads(line)
            except ValueError:
                continue
            if isinstance(entry, dict) and entry.get("command") == command:
                entries.append(entry)
        return entries[-1] if entries else None


def start_time():
    """The time a command starts, as abectl log --since takes it; a second early, as the log
    keeps whole seconds."""
    now = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(seconds=1)
    return now.strftime("%Y-%m-%dT%H:%M:%SZ")


def kinds_of(differences):
    """The printer kinds of abectl's differences, leaving out anything else it tells."""
    return {kind: differences[kind] for kind in PRINTER_KINDS if isinstance(differences.get(kind), dict)}


def counts_of(differences):
    return {
        kind: {change: len(records.get(change, [])) for change in ("added", "changed", "removed")}
        for kind, records in kinds_of(differences).items()
    }
