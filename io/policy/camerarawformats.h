#ifndef CAMERARAWFORMATS_H
#define CAMERARAWFORMATS_H

// The camera RAW formats the RAW plug-in decodes: the file suffix (lower case, also the
// plug-in's format key) and the MIME type. The one list behind the plug-in, the open dialog's
// filter and the acceptance of opened and dropped files; the plug-in's metadata file
// (rawplugin.json) has to list the same, which a test checks.
struct CameraRawFormat
{
    const char *suffix;
    const char *mimeType;
};

constexpr CameraRawFormat CAMERA_RAW_FORMATS[] = {
    { "crw", "image/x-canon-crw" },   { "cr2", "image/x-canon-cr2" },
    { "cr3", "image/x-canon-cr3" },   { "arw", "image/x-sony-arw" },
    { "sr2", "image/x-sony-sr2" },    { "srf", "image/x-sony-srf" },
    { "orf", "image/x-olympus-orf" }, { "nef", "image/x-nikon-nef" },
    { "dng", "image/x-adobe-dng" },
};

// The RAW plug-in's reason for a failed read, set as this dynamic property on the device it
// read from: Qt's image readers have no way to say why a handler failed. A reader that gives
// the plug-in a device of its own reads it back after the failure.
constexpr char RAW_FAILURE_PROPERTY[] = "tintreelRawFailure";

// How that reason begins when LibRaw's helper process died on the file (a crash, an abort, a
// limit): the reason is then complete as it stands.
constexpr char RAW_STOPPED_REASON[] = "LibRaw stopped on this file: ";

// LibRaw's reason for content it does not take for a camera's RAW data (a plain TIFF, say, or a
// camera it does not know). The plug-in also leaves its reason on the device when a probe fails.
constexpr char RAW_NOT_RAW_REASON[] = "Unsupported file format or not RAW file";

// The format key under which a reader asks the plug-in for a TIFF-structured file of any name:
// the plug-in reads every type LibRaw knows under each of its keys.
constexpr char RAW_PROBE_FORMAT[] = "dng";

#endif // CAMERARAWFORMATS_H
