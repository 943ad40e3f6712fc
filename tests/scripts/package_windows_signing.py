#!/usr/bin/env python3
"""scripts/package-windows checks what it is to sign with before it builds
anything: a PKCS#12 file, a PEM certificate with its key, or a key on a
PKCS#11 token (SoftHSM's), and the timestamp server (one of this test's
own). Good inputs reach the build; a wrong password, PIN, key, file or
certificate, or a timestamp server that is down or grants none, ends the
run with one line naming it, before the build. Either way the packages of
an earlier run are left as they were: the build, stubbed, fails.
The script runs from a copy of the project, its build stubbed and the
other tools stand-ins, so nothing is installed or built.
  package_windows_signing.py PROJECT_ROOT"""
import http.server
import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import threading

from package_windows_copy import project_copy, report, stand_in

TOOLS = ["x86_64-w64-mingw32-g++-posix", "wixl", "msibuild", "zip", "unzip", "Xvfb"]
SOFTHSM = pathlib.Path("/usr/lib/softhsm/libsofthsm2.so")
PASSWORD, PIN = "correct horse", "4321"
EARLIER = ("bel-adverbs-1.0.0-windows-x64.zip", "bel-adverbs-1.0.0-windows-x64.msi")
# A run that would hang is a fault; the checks themselves take about a second.
HANG = 60


def openssl(*arguments, cwd):
    subprocess.run(["openssl", *arguments], check=True, cwd=cwd, capture_output=True)


def certificate(folder, name, usage="codeSigning"):
    """name.key (PEM, unencrypted) and name.pem, self-signed, with an extended key usage."""
    openssl("req", "-x509", "-newkey", "rsa:2048", "-sha256", "-days", "2", "-nodes", "-subj", f"/CN={name}",
            "-addext", f"extendedKeyUsage={usage}", "-keyout", f"{name}.key", "-out", f"{name}.pem", cwd=folder)


TSA_CONFIG = """[ tsa ]
default_tsa = school_tsa
[ school_tsa ]
serial = {folder}/tsa-serial
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256
ess_cert_id_chain = no
"""


def timestamp_server(folder):
    """An RFC 3161 server on this machine that grants every query, made of
    openssl ts; its address. It serves until the test ends."""
    certificate(folder, "tsa", usage="critical,timeStamping")
    (folder / "tsa-serial").write_text("01\n")
    (folder / "tsa.cnf").write_text(TSA_CONFIG.format(folder=folder))

    class Granting(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            with tempfile.TemporaryDirectory() as scratch:
                query = pathlib.Path(scratch) / "query.tsq"
                query.write_bytes(self.rfile.read(int(self.headers["Content-Length"])))
                reply = subprocess.run(["openssl", "ts", "-reply", "-config", str(folder / "tsa.cnf"),
                                        "-queryfile", str(query), "-signer", str(folder / "tsa.pem"),
                                        "-inkey", str(folder / "tsa.key")], capture_output=True).stdout
            self.send_response(200)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.end_headers()
            self.wfile.write(reply)

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Granting)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_port}/"


def answering_nonsense():
    """A server that answers every query with a page, no timestamp; its address."""
    class Page(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            self.rfile.read(int(self.headers["Content-Length"]))
            self.send_response(200)
            self.end_headers()
            self.wfile.write(b"<html>maintenance</html>")

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Page)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_port}/"


def closed_port():
    """An address on this machine where nothing listens."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return f"http://127.0.0.1:{probe.getsockname()[1]}/"


def make_inputs(folder):
    certificate(folder, "signer")
    certificate(folder, "stranger")
    certificate(folder, "server", usage="serverAuth")
    openssl("pkcs12", "-export", "-inkey", "signer.key", "-in", "signer.pem", "-out", "signer.pfx",
            "-passout", f"pass:{PASSWORD}", cwd=folder)
    openssl("pkcs12", "-export", "-inkey", "server.key", "-in", "server.pem", "-out", "server.pfx",
            "-passout", f"pass:{PASSWORD}", cwd=folder)
    openssl("pkey", "-in", "signer.key", "-aes256", "-passout", f"pass:{PASSWORD}", "-out", "signer-locked.key",
            cwd=folder)
    openssl("x509", "-in", "signer.pem", "-outform", "DER", "-out", "signer.der", cwd=folder)
    # A token holding the signer's key and certificate under id 01.
    (folder / "tokens").mkdir()
    (folder / "softhsm2.conf").write_text(f"directories.tokendir = {folder / 'tokens'}\n")
    environment = {**os.environ, "SOFTHSM2_CONF": str(folder / "softhsm2.conf")}
    subprocess.run(["softhsm2-util", "--init-token", "--free", "--label", "school", "--pin", PIN, "--so-pin", "87654321"],
                   check=True, env=environment, capture_output=True)
    openssl("pkcs8", "-topk8", "-nocrypt", "-in", "signer.key", "-out", "signer.p8", cwd=folder)
    subprocess.run(["softhsm2-util", "--import", "signer.p8", "--token", "school", "--label", "signer", "--id", "01",
                    "--pin", PIN], check=True, env=environment, capture_output=True, cwd=folder)
    subprocess.run(["pkcs11-tool", "--module", str(SOFTHSM), "--login", "--pin", PIN, "--write-object", "signer.der",
                    "--type", "cert", "--id", "01", "--label", "signer"], check=True, env=environment,
                   capture_output=True, cwd=folder)
    return environment["SOFTHSM2_CONF"]


def pkcs11(pin=PIN, key_id="01", cert=None):
    return {"BEL_ADVERBS_SIGNING_PKCS11_MODULE": str(SOFTHSM), "BEL_ADVERBS_SIGNING_PKCS11_ID": key_id,
            "BEL_ADVERBS_SIGNING_PIN": pin, **({"BEL_ADVERBS_SIGNING_CERT": cert} if cert else {})}


# name: (signing variables, files relative to the inputs' folder, the line expected; None: the build is reached)
CASES = {
    "PKCS#12": ({"BEL_ADVERBS_SIGNING_CERT": "signer.pfx", "BEL_ADVERBS_SIGNING_PASSWORD": PASSWORD}, None),
    "PEM certificate and key": ({"BEL_ADVERBS_SIGNING_CERT": "signer.pem", "BEL_ADVERBS_SIGNING_KEY": "signer.key"},
                                None),
    "DER certificate, key with a password": ({"BEL_ADVERBS_SIGNING_CERT": "signer.der",
                                              "BEL_ADVERBS_SIGNING_KEY": "signer-locked.key",
                                              "BEL_ADVERBS_SIGNING_PASSWORD": PASSWORD}, None),
    "PKCS#11, certificate on the token": (pkcs11(), None),
    "PKCS#11, certificate from a file": (pkcs11(cert="signer.pem"), None),
    "PKCS#12, wrong password": (
        {"BEL_ADVERBS_SIGNING_CERT": "signer.pfx", "BEL_ADVERBS_SIGNING_PASSWORD": "wrong"},
        "the signing certificate {}/signer.pfx does not open: BEL_ADVERBS_SIGNING_PASSWORD is wrong"),
    "PKCS#12 named, certificate given": (
        {"BEL_ADVERBS_SIGNING_CERT": "signer.pem", "BEL_ADVERBS_SIGNING_PASSWORD": PASSWORD},
        "the signing certificate {}/signer.pem is no PKCS#12 file (.pfx, .p12)"),
    "no such certificate": (
        {"BEL_ADVERBS_SIGNING_CERT": "absent.pfx"},
        "the signing certificate is missing: BEL_ADVERBS_SIGNING_CERT names {}/absent.pfx, which is no file"),
    "not for code signing": (
        {"BEL_ADVERBS_SIGNING_CERT": "server.pfx", "BEL_ADVERBS_SIGNING_PASSWORD": PASSWORD},
        "{}/server.pfx is not for code signing: its extended key usage lacks codeSigning"),
    "key of another certificate": (
        {"BEL_ADVERBS_SIGNING_CERT": "signer.pem", "BEL_ADVERBS_SIGNING_KEY": "stranger.key"},
        "the signing key does not belong to {}/signer.pem"),
    "key with a wrong password": (
        {"BEL_ADVERBS_SIGNING_CERT": "signer.pem", "BEL_ADVERBS_SIGNING_KEY": "signer-locked.key",
         "BEL_ADVERBS_SIGNING_PASSWORD": "wrong"},
        "the signing key {}/signer-locked.key does not open: no PEM private key, or BEL_ADVERBS_SIGNING_PASSWORD is wrong"),
    "key without its certificate": ({"BEL_ADVERBS_SIGNING_KEY": "signer.key"},
                                    "BEL_ADVERBS_SIGNING_KEY is set without BEL_ADVERBS_SIGNING_CERT"),
    "PKCS#11, wrong PIN": (
        pkcs11(pin="1111"),
        f"the token of {SOFTHSM} has no key with id 01, or BEL_ADVERBS_SIGNING_PIN is wrong"),
    "PKCS#11, no such key": (
        pkcs11(key_id="02"),
        f"the token of {SOFTHSM} has no key with id 02, or BEL_ADVERBS_SIGNING_PIN is wrong"),
    "PKCS#11, another certificate": (pkcs11(cert="stranger.pem"),
                                     "the signing key does not belong to {}/stranger.pem"),
}
PFX = {"BEL_ADVERBS_SIGNING_CERT": "signer.pfx", "BEL_ADVERBS_SIGNING_PASSWORD": PASSWORD}


def timestamp_cases(inputs):
    """Signing with a timestamp server that grants, is down, or answers with no timestamp."""
    granting, down, nonsense = timestamp_server(inputs), closed_port(), answering_nonsense()
    return {
        "PKCS#12, a timestamp server": ({**PFX, "BEL_ADVERBS_SIGNING_TIMESTAMP": granting}, None),
        "timestamp server down": (
            {**PFX, "BEL_ADVERBS_SIGNING_TIMESTAMP": down},
            f"the timestamp server {down} does not answer (BEL_ADVERBS_SIGNING_TIMESTAMP)"),
        "timestamp server without timestamps": (
            {**PFX, "BEL_ADVERBS_SIGNING_TIMESTAMP": nonsense},
            f"the timestamp server {nonsense} grants no timestamp (BEL_ADVERBS_SIGNING_TIMESTAMP)"),
    }


def run_case(project, inputs, softhsm_conf, variables, expected):
    with tempfile.TemporaryDirectory() as temporary:
        temporary = pathlib.Path(temporary)
        root = project_copy(project, temporary)
        earlier = root / "build/windows-packages"
        earlier.mkdir(parents=True)
        for name in EARLIER:
            (earlier / name).write_text(f"the earlier {name}\n")
        tools = temporary / "bin"
        tools.mkdir()
        for tool in TOOLS:
            stand_in(tools / tool)
        # The build is where the checks must have ended.
        built = temporary / "built"
        stand_in(tools / "cmake", f": >'{built}'; exit 1")
        environment = {"PATH": f"{tools}:/usr/bin:/bin", "HOME": str(temporary), "SOFTHSM2_CONF": softhsm_conf,
                       "BEL_ADVERBS_WINE": str(stand_in(temporary / "wine64")),
                       "BEL_ADVERBS_QT_WINDOWS": str(stand_in(temporary / "qt6.4.2-mingw-w64.tar.xz"))}
        for name, value in variables.items():
            environment[name] = str(inputs / value) if value.endswith((".pfx", ".pem", ".der", ".key")) else value
        result = subprocess.run([str(root / "scripts/package-windows")], env=environment, capture_output=True,
                                text=True, timeout=HANG)
        faults = []
        lines = result.stderr.splitlines()
        if expected is None:
            if not built.exists():
                faults.append(f"the build was not reached: {lines}")
        else:
            wanted = "package-windows: " + expected.format(inputs)
            if result.returncode == 0 or lines != [wanted]:
                faults.append(f"exit status {result.returncode}, said {lines}, not [{wanted!r}]")
            if built.exists():
                faults.append("the build was started")
        left = {path.name: path.read_text() for path in earlier.iterdir()} if earlier.is_dir() else {}
        if left != {name: f"the earlier {name}\n" for name in EARLIER}:
            faults.append(f"the earlier packages are now {sorted(left)}")
        secrets = [secret for secret in (PASSWORD, PIN) if secret in result.stdout + result.stderr]
        if secrets:
            faults.append(f"said the secret {secrets}")
        return faults


def main(project):
    project = pathlib.Path(project)
    with tempfile.TemporaryDirectory() as inputs:
        inputs = pathlib.Path(inputs)
        softhsm_conf = make_inputs(inputs)
        cases = {**CASES, **timestamp_cases(inputs)}
        return report((name, run_case(project, inputs, softhsm_conf, *case)) for name, case in cases.items())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
