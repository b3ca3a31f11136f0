#!/usr/bin/env python3
"""Writes small archives of the kinds the member deletion meets into a folder, as seeds for
FuzzZipRewrite: each file is one byte choosing the members to delete, then the archive."""
import io
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path


def archive(members, comment=b"", zip64=False, stream=False):
    out = io.BytesIO()
    target = out
    if stream:  # not seekable: data descriptors after the members' data
        class Unseekable(io.RawIOBase):
            def writable(self):
                return True

            def write(self, b):
                return out.write(b)
        target = Unseekable()
    with zipfile.ZipFile(target, "w") as z:
        for name, data, method, member_comment in members:
            info = zipfile.ZipInfo(name, (2024, 6, 1, 12, 0, 0))
            info.compress_type = method
            info.comment = member_comment
            with z.open(info, "w", force_zip64=zip64) as f:
                f.write(data)
        z.comment = comment
    return out.getvalue()


def adjusted(stub, data):
    """A self-extracting program whose offsets count from the file's start."""
    data = bytearray(data)
    end = data.rfind(b"PK\x05\x06")
    count, size, offset = struct.unpack_from("<HII", data, end + 10)
    at = offset
    for _ in range(count):
        name, extra, comment = struct.unpack_from("<HHH", data, at + 28)
        (local,) = struct.unpack_from("<I", data, at + 42)
        struct.pack_into("<I", data, at + 42, local + len(stub))
        at += 46 + name + extra + comment
    struct.pack_into("<I", data, end + 16, offset + len(stub))
    return stub + bytes(data)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    stray = b"note PK\x06\x07" + bytes(16) + b"PK\x06\x06"
    members = [
        ("a.txt", b"first " * 20, zipfile.ZIP_STORED, b""),
        ("docs/b.txt", b"second " * 40, zipfile.ZIP_DEFLATED, stray),
        ("c.bin", bytes(range(256)), zipfile.ZIP_STORED, b"c"),
    ]
    stub = b"MZ\x90\x00 a program that unpacks what follows " * 4
    plain = archive(members, b"the archive's comment")
    seeds = {
        "plain": plain,
        "zip64": archive(members, zip64=True),
        "descriptors": archive(members, stream=True),
        "adjusted": adjusted(stub, plain),
        "joined": stub + plain,
        "trailing": plain + b"signature block " * 4,
        "one": archive(members[:1]),
        "empty": archive([]),
    }
    if shutil.which("zip"):  # zip64 end records, which the zip program writes when told to
        with tempfile.TemporaryDirectory() as work:
            for name, data, _, _ in members:
                Path(work, name).parent.mkdir(parents=True, exist_ok=True)
                Path(work, name).write_bytes(data)
            subprocess.run(["zip", "-q", "-fz", "-r", "z.zip", "."], cwd=work, check=True)
            seeds["zip64-records"] = Path(work, "z.zip").read_bytes()
    for name, data in seeds.items():
        for choice in (0x01, 0x55, 0xFF):
            (folder / f"{name}-{choice:02x}").write_bytes(bytes([choice]) + data)


main()
