"""IPP requests as bytes, and integers read back from responses, for the scripts that talk to
tenjiplot-printer directly: the load test and the benchmark."""
import struct


def attribute(tag, name, value):
    name = name.encode()
    value = value.encode() if isinstance(value, str) else value
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def request(operation, request_id, uri, user, operation_extra=b"", job=b""):
    """An IPP/2.0 request: the operation attributes every request has, then `operation_extra`,
    then `job` as the job attributes group when there are any."""
    return (struct.pack(">BBHI", 2, 0, operation, request_id) + b"\x01" +
            attribute(0x47, "attributes-charset", "utf-8") +
            attribute(0x48, "attributes-natural-language", "en") +
            attribute(0x45, "printer-uri", uri) +
            attribute(0x42, "requesting-user-name", user) + operation_extra +
            (b"\x02" + job if job else b"") + b"\x03")


def integer_attribute(response, name):
    """The first integer attribute `name` of an IPP response, or None."""
    key = name.encode()
    at = 9
    while at < len(response):
        tag = response[at]
        at += 1
        if tag < 0x10:
            if tag == 0x03:
                break
            continue
        length = struct.unpack(">H", response[at:at + 2])[0]
        found = response[at + 2:at + 2 + length]
        at += 2 + length
        value_length = struct.unpack(">H", response[at:at + 2])[0]
        value = response[at + 2:at + 2 + value_length]
        at += 2 + value_length
        if found == key and tag in (0x21, 0x23) and value_length == 4:
            return struct.unpack(">i", value)[0]
    return None
