.pragma library

// "1.1.1" gives "1.1"; a version with fewer parts is shown whole.
function shortVersion(version) {
    const parts = version.split(".")
    return parts.length >= 2 ? parts[0] + "." + parts[1] : version
}
