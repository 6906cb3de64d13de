"""The Ansible collection run by ansible-playbook and ansible-inventory against real simulated
devices (one mfpsim process holding many devices on 127.0.0.x), as an administrator runs it.

Run by CTest with ABE_ABECTL, ABE_MFPSIM and ABE_COLLECTION in the environment; exits 77 (skipped)
when ansible-core is not installed."""

import json
import os
import py_compile
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

ABECTL = os.environ.get("ABE_ABECTL", "")
MFPSIM = os.environ.get("ABE_MFPSIM", "")
COLLECTION = os.environ.get("ABE_COLLECTION", "")
NAMESPACE, NAME = "pelmora", "quillon518"
MODULES = ("address_book", "address_book_info", "address_book_backup")
PANEL_PASSWORD = "4711"
FORKS = "10"
# Far above any run's length, so that a hang fails the test instead of holding the suite.
LONGEST_RUN_SECONDS = 240

START_BOOK = {
    "fax": [
        {"id": 1, "name": "Head Office", "number": "0312345678"},
        {"id": 2, "name": "Night Dsk", "number": "0311112222"},
        {"id": 3, "name": "Stores", "number": "0313334444"},
    ],
    "faxGroup": [{"id": 1, "name": "Offices", "members": [1, 2]}],
    "email": [{"id": 1, "name": "Scans", "address": "scans@example.com"}],
    "subjectBody": {"subject": "Scanned document", "body": "Please find it attached."},
}


def book_with(change):
    book = json.loads(json.dumps(START_BOOK))
    change(book)
    return book


def night_desk_renamed(book):
    book["fax"][1]["name"] = "Night Desk"
    book["fax"].append({"id": 20, "name": "Warehouse", "number": "0315556666"})


def stores_renamed(book):
    night_desk_renamed(book)
    book["fax"][2]["name"] = "Stores North"


TARGET_BOOK = book_with(night_desk_renamed)
NEXT_BOOK = book_with(stores_renamed)


def simulator_book(book):
    """The book in the form mfpsim starts from: groups, servers, subject and body named apart."""
    names = {"faxGroup": "faxGroups", "emailGroup": "emailGroups", "server": "servers"}
    converted = {names.get(kind, kind): records for kind, records in book.items() if kind != "subjectBody"}
    converted.update(book.get("subjectBody", {}))
    return converted


class Workspace:
    """A temporary home for one test class: ansible's own folders, abectl's audit log, the
    collection found through ANSIBLE_COLLECTIONS_PATH, and the files a playbook uses."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="abe-ansible-")
        collections = os.path.join(self.folder, "collections")
        namespace = os.path.join(collections, "ansible_collections", NAMESPACE)
        os.makedirs(namespace)
        os.symlink(os.path.abspath(COLLECTION), os.path.join(namespace, NAME))
        self.environment = dict(os.environ)
        self.environment.update(
            # abectl as an installed one is found: by its name.
            PATH=os.path.dirname(os.path.abspath(ABECTL)) + os.pathsep + os.environ.get("PATH", ""),
            HOME=self.path("home"),
            XDG_STATE_HOME=self.path("state"),
            ANSIBLE_HOME=self.path("ansible-home"),
            ANSIBLE_LOCAL_TEMP=self.path("ansible-tmp"),
            ANSIBLE_COLLECTIONS_PATH=collections,
            ANSIBLE_STDOUT_CALLBACK="ansible.builtin.json",
            ANSIBLE_NOCOLOR="1",
            ANSIBLE_HOST_KEY_CHECKING="0",
            ANSIBLE_RETRY_FILES_ENABLED="0",
            ANSIBLE_PYTHON_INTERPRETER="auto_silent",
            ABECTL_PASSWORD=PANEL_PASSWORD,
        )
        self.environment.pop("ANSIBLE_CONFIG", None)
        for name in ("home", "state", "ansible-home", "ansible-tmp"):
            os.makedirs(self.path(name), mode=0o700)

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as file:
            file.write(text)
        return self.path(name)

    def write_json(self, name, value):
        return self.write(name, json.dumps(value, indent=1))

    def run(self, arguments, **environment):
        env = dict(self.environment)
        env.update(environment)
        return subprocess.run(
            arguments, env=env, cwd=self.folder, capture_output=True, text=True, timeout=LONGEST_RUN_SECONDS
        )

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Simulator:
    """One mfpsim process holding count devices from first on, at one HTTP port."""

    # The port the first device was given may be taken on another address of the range by a
    # test running beside: then it starts again.
    STARTS = 3

    def __init__(self, workspace, first, count, arguments=()):
        self.state = workspace.path("devices-%s" % first)
        base = [int(part) for part in first.split(".")]
        self.addresses = ["127.0.0.%d" % (base[3] + i) for i in range(count)]
        for _ in range(self.STARTS):
            if self.start(first, count, arguments):
                return
        raise RuntimeError("mfpsim did not become ready on %s and the %d addresses after it" % (first, count - 1))

    def start(self, first, count, arguments):
        self.process = subprocess.Popen(
            [MFPSIM, "--address", first, "--devices", str(count), "--port", "0", "--snmp-port", "0",
             "--state", self.state] + list(arguments),
            env=dict(os.environ, MFPSIM_PASSWORD=PANEL_PASSWORD),
            stdout=subprocess.PIPE,
            text=True,
        )
        # The ready line comes once every device listens; an ended process ends the output.
        for line in self.process.stdout:
            found = re.match(r"mfpsim ready: http \S+:(\d+) snmp \S+:(\d+)", line)
            if found:
                self.http_port = int(found.group(1))
                self.snmp_port = int(found.group(2))
                return True
        self.stop()
        return False

    def device(self, address):
        return "%s:%d" % (address, self.http_port)

    def state_files(self):
        """Every device's state file, byte for byte."""
        files = {}
        for address in self.addresses:
            with open(os.path.join(self.state, address + ".state"), "rb") as file:
                files[address] = file.read()
        return files

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


def play_results(run):
    """The results per host of the play's first task, from the json callback."""
    try:
        report = json.loads(run.stdout)
    except ValueError:
        raise AssertionError("ansible-playbook printed no report:\n%s\n%s" % (run.stdout, run.stderr))
    return report["plays"][0]["tasks"][0]["hosts"]


def write_playbook(workspace, name, module, arguments):
    lines = ["- hosts: printers", "  gather_facts: false", "  connection: local", "  tasks:",
             "    - %s.%s.%s:" % (NAMESPACE, NAME, module)]
    lines += ["        %s: %s" % (key, value) for key, value in arguments.items()]
    return workspace.write(name, "\n".join(lines) + "\n")


class PlaybookTest(unittest.TestCase):
    """The address_book module over twenty devices with forks, as a site's nightly run."""

    FIRST = "127.0.0.101"
    COUNT = 20
    DOWN = "127.0.0.121"  # nothing listens there
    ALREADY_EQUAL = 5  # the first devices hold the target book before the first run

    @classmethod
    def setUpClass(cls):
        cls.workspace = Workspace()
        start = cls.workspace.write_json("start.json", simulator_book(START_BOOK))
        cls.simulator = Simulator(cls.workspace, cls.FIRST, cls.COUNT, ["--book", start])
        cls.target = cls.workspace.write_json("target.json", TARGET_BOOK)
        cls.next = cls.workspace.write_json("next.json", NEXT_BOOK)
        hosts = ["[printers]"]
        for index, address in enumerate(cls.simulator.addresses):
            hosts.append("p%02d device=%s" % (index + 1, cls.simulator.device(address)))
        cls.inventory = cls.workspace.write("printers.ini", "\n".join(hosts) + "\n")
        hosts.append("down device=%s" % cls.simulator.device(cls.DOWN))
        cls.inventory_with_down = cls.workspace.write("printers-and-down.ini", "\n".join(hosts) + "\n")
        # Records what the module hands abectl, then runs it.
        cls.arguments_log = cls.workspace.path("abectl-arguments")
        spy = cls.workspace.write(
            "abectl-spy",
            '#!/bin/sh\nprintf "%%s|%%s\\n" "$*" "$ABECTL_PASSWORD" >> "%s"\nexec "%s" "$@"\n'
            % (cls.arguments_log, ABECTL),
        )
        os.chmod(spy, stat.S_IRWXU)
        cls.abectl_spy = spy
        for address in cls.simulator.addresses[: cls.ALREADY_EQUAL]:
            written = cls.abectl("write", "--net", cls.simulator.device(address), cls.target)
            assert written.returncode == 0, written.stderr

    @classmethod
    def tearDownClass(cls):
        cls.simulator.stop()
        cls.workspace.remove()

    @classmethod
    def abectl(cls, *arguments):
        return cls.workspace.run([ABECTL] + list(arguments))

    @staticmethod
    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    def device_book(self, address):
        read = self.abectl("read", "--net", self.simulator.device(address), "--format", "json")
        self.assertEqual(read.returncode, 0, read.stderr)
        return json.loads(read.stdout)

    def playbook(self, book, *options, inventory=None, abectl=None):
        arguments = {"device": '"{{ device }}"', "book": book}
        if abectl:
            arguments["abectl_path"] = abectl
        playbook = write_playbook(self.workspace, "sync.yml", "address_book", arguments)
        return self.workspace.run(
            ["ansible-playbook", "-i", inventory or self.inventory, "-f", FORKS, playbook] + list(options)
        )

    def test_1_first_run_changes_the_devices_that_differ_and_leaves_them_holding_the_book(self):
        run = self.playbook(self.target, abectl=self.abectl_spy)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        results = play_results(run)
        self.assertEqual(len(results), self.COUNT)
        for index, address in enumerate(self.simulator.addresses):
            result = results["p%02d" % (index + 1)]
            with self.subTest(device=address):
                self.assertTrue(result["reached"])
                if index < self.ALREADY_EQUAL:
                    self.assertFalse(result["changed"])
                    self.assertEqual(result["counts"], {})
                    self.assertNotIn("audit", result)
                    continue
                self.assertTrue(result["changed"])
                self.assertEqual(result["counts"], {"fax": {"added": 1, "changed": 1, "removed": 0}})
                self.assertEqual(result["audit"]["command"], "write")
                self.assertEqual(result["audit"]["result"], "ok")
                self.assertEqual(result["audit"]["counts"], result["counts"])
                self.assertEqual(self.device_book(address)["fax"], TARGET_BOOK["fax"])
        # The panel password reached abectl in its environment, never among its arguments.
        with open(self.arguments_log, encoding="utf-8") as log:
            calls = [line.rstrip("\n").split("|") for line in log]
        self.assertTrue(calls)
        for arguments, password in calls:
            self.assertNotIn(PANEL_PASSWORD, arguments)
            self.assertEqual(password, PANEL_PASSWORD)

    def test_2_second_run_changes_nothing(self):
        run = self.playbook(self.target)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        results = play_results(run)
        self.assertEqual(sorted(host for host, result in results.items() if result["changed"]), [])
        self.assertEqual(json.loads(run.stdout)["stats"]["p01"]["changed"], 0)

    def test_3_check_mode_with_diff_tells_the_change_and_leaves_every_device_as_it_was(self):
        before = self.simulator.state_files()
        run = self.playbook(self.next, "--check", "--diff")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(self.simulator.state_files(), before)
        results = play_results(run)
        for host, result in results.items():
            with self.subTest(host=host):
                self.assertTrue(result["changed"])
                self.assertEqual(result["counts"], {"fax": {"added": 0, "changed": 1, "removed": 0}})
                diff = result["diff"]
                if isinstance(diff, list):
                    diff = diff[0]
                removed = set(diff["before"].splitlines()) - set(diff["after"].splitlines())
                added = set(diff["after"].splitlines()) - set(diff["before"].splitlines())
                self.assertEqual(removed, {'fax 3: {"name": "Stores", "number": "0313334444"}'})
                self.assertEqual(added, {'fax 3: {"name": "Stores North", "number": "0313334444"}'})

    def test_4_a_device_that_is_down_or_refuses_the_password_fails_only_its_own_host(self):
        inventory = self.workspace.write(
            "printers-failing.ini",
            self.read(self.inventory_with_down).replace("p03 device=", "p03 panel_password=1234 device="),
        )
        playbook = write_playbook(
            self.workspace,
            "failing.yml",
            "address_book",
            {"device": '"{{ device }}"', "book": self.next,
             "panel_password": '"{{ panel_password | default(omit) }}"'},
        )
        run = self.workspace.run(["ansible-playbook", "-i", inventory, "-f", FORKS, playbook])
        self.assertNotEqual(run.returncode, 0)
        results = play_results(run)
        failed = sorted(host for host, result in results.items() if result.get("failed"))
        self.assertEqual(failed, ["down", "p03"])
        down = results["down"]
        self.assertFalse(down["reached"])
        self.assertIn(self.DOWN, down["msg"])
        self.assertIn("did not answer", down["msg"])
        refused = results["p03"]
        self.assertTrue(refused["reached"])
        self.assertIn(self.simulator.addresses[2], refused["msg"])
        self.assertIn("password was refused", refused["msg"])
        self.assertNotIn("1234", json.dumps(refused))
        for host, result in results.items():
            if host not in failed:
                with self.subTest(host=host):
                    self.assertTrue(result["changed"])
        self.assertEqual(self.device_book(self.simulator.addresses[2])["fax"], TARGET_BOOK["fax"])
        self.assertEqual(self.device_book(self.simulator.addresses[3])["fax"], NEXT_BOOK["fax"])

    def test_5_info_reads_the_book_and_a_backup_is_replaced_only_when_the_book_changed(self):
        info = write_playbook(self.workspace, "info.yml", "address_book_info", {"device": '"{{ device }}"'})
        run = self.workspace.run(["ansible-playbook", "-i", self.inventory, "--limit", "p01", info])
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        result = play_results(run)["p01"]
        self.assertEqual(result["book"], self.device_book(self.simulator.addresses[0]))
        self.assertEqual(result["records"]["fax"], len(NEXT_BOOK["fax"]))

        backup = self.workspace.path("p01.abk")
        playbook = write_playbook(
            self.workspace, "backup.yml", "address_book_backup", {"device": '"{{ device }}"', "dest": backup}
        )
        runs = []
        for book in (None, None, self.target):
            if book:
                written = self.abectl("write", "--net", self.simulator.device(self.simulator.addresses[0]), book)
                self.assertEqual(written.returncode, 0, written.stderr)
            run = self.workspace.run(["ansible-playbook", "-i", self.inventory, "--limit", "p01", playbook])
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            runs.append(play_results(run)["p01"]["changed"])
            self.assertEqual(stat.S_IMODE(os.stat(backup).st_mode), 0o600)
        self.assertEqual(runs, [True, False, True])
        self.assertEqual([name for name in os.listdir(self.workspace.folder) if name.startswith(".p01")], [])


class InventoryTest(unittest.TestCase):
    """The inventory plugin finds the simulated devices of a loopback subnet by SNMP."""

    def setUp(self):
        self.workspace = Workspace()
        self.simulator = Simulator(self.workspace, "127.0.0.131", 5, ["--location", "Floor 7"])

    def tearDown(self):
        self.simulator.stop()
        self.workspace.remove()

    def test_finds_every_device_of_the_subnet_with_its_address_and_name(self):
        inventory = self.workspace.write(
            "site.quillon518.yml",
            "\n".join([
                "plugin: %s.%s.discovery" % (NAMESPACE, NAME),
                "subnets: [127.0.0.0]",
                "timeout: 2",
                "snmp_port: %d" % self.simulator.snmp_port,
                "http_port: %d" % self.simulator.http_port,
                "keyed_groups:",
                "  - key: quillon518_location | replace(' ', '_')",
                "    prefix: site",
            ]) + "\n",
        )
        run = self.workspace.run(["ansible-inventory", "-i", inventory, "--list"])
        self.assertEqual(run.returncode, 0, run.stderr)
        listing = json.loads(run.stdout)
        variables = listing["_meta"]["hostvars"]
        for index, address in enumerate(self.simulator.addresses):
            with self.subTest(device=address):
                self.assertIn(address, listing["quillon518"]["hosts"])
                self.assertIn(address, listing["site_Floor_7"]["hosts"])
                self.assertEqual(variables[address]["quillon518_device"], self.simulator.device(address))
                self.assertEqual(variables[address]["quillon518_name"], "Quillon518-%d" % (index + 1))

    def test_a_missing_subnet_is_refused_rather_than_searching_every_network(self):
        inventory = self.workspace.write(
            "nowhere.quillon518.yml", "plugin: %s.%s.discovery\ntimeout: 1\n" % (NAMESPACE, NAME)
        )
        run = self.workspace.run(["ansible-inventory", "-i", inventory, "--list"])
        self.assertIn("subnets", run.stderr)
        self.assertEqual(json.loads(run.stdout)["_meta"]["hostvars"], {})


class SanityTest(unittest.TestCase):
    """Every module's and plugin's documentation parses, and every file compiles."""

    @classmethod
    def setUpClass(cls):
        cls.workspace = Workspace()

    @classmethod
    def tearDownClass(cls):
        cls.workspace.remove()

    def test_documentation_of_every_module_and_plugin_parses(self):
        plugins = [("module", name) for name in MODULES] + [("inventory", "discovery")]
        for kind, name in plugins:
            full_name = "%s.%s.%s" % (NAMESPACE, NAME, name)
            with self.subTest(plugin=full_name):
                run = self.workspace.run(["ansible-doc", "--json", "-t", kind, full_name])
                self.assertEqual(run.returncode, 0, run.stderr)
                documentation = json.loads(run.stdout)[full_name]
                self.assertTrue(documentation["doc"]["short_description"])
                self.assertTrue(documentation["examples"])
                if kind == "module":
                    self.assertTrue(documentation["return"])
                    self.assertIn("device", documentation["doc"]["options"])

    def test_every_python_file_compiles(self):
        sources = []
        for folder, _, files in os.walk(COLLECTION):
            sources += [os.path.join(folder, name) for name in files if name.endswith(".py")]
        self.assertGreaterEqual(len(sources), len(MODULES) + 1)
        for source in sources:
            with self.subTest(source=source):
                py_compile.compile(source, cfile=self.workspace.path("compiled.pyc"), doraise=True)


if __name__ == "__main__":
    if not shutil.which("ansible-playbook"):
        print("SKIPPED: ansible-playbook is missing (bash scripts/install-deps.sh test installs ansible-core)")
        sys.exit(77)
    unittest.main()
