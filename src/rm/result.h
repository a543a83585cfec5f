// Result codes of the retained-mode layer: 0 for success, and for failures the 32-bit values
// that the 3D view's messages know (the DirectDraw, Direct3D and retained-mode numbering).
#pragma once

#include <cstdint>

namespace rm {

using Result = std::int32_t;

constexpr Result MakeResult(std::uint32_t code) {
    return static_cast<Result>(code);
}
// Codes of the DirectDraw facility: failure bit, facility 0x876, number n.
constexpr Result MakeDDResult(std::uint32_t n) {
    return MakeResult(0x88760000u | n);
}

constexpr Result kOk = 0;
constexpr Result kUnsupported = MakeResult(0x80004001u);    // E_NOTIMPL
constexpr Result kGeneric = MakeResult(0x80004005u);        // E_FAIL
constexpr Result kOutOfMemory = MakeResult(0x8007000Eu);    // E_OUTOFMEMORY
constexpr Result kInvalidParams = MakeResult(0x80070057u);  // E_INVALIDARG
constexpr Result kNotFound = MakeDDResult(255);             // DDERR_NOTFOUND
constexpr Result kNo3D = MakeDDResult(170);                 // DDERR_NO3D
constexpr Result kInvalidPixelFormat = MakeDDResult(145);   // DDERR_INVALIDPIXELFORMAT
constexpr Result kBadObject = MakeDDResult(781);            // D3DRMERR_BADOBJECT
constexpr Result kBadType = MakeDDResult(782);              // D3DRMERR_BADTYPE
constexpr Result kBadAlloc = MakeDDResult(783);             // D3DRMERR_BADALLOC
constexpr Result kObjectNotFound = MakeDDResult(785);       // D3DRMERR_NOTFOUND
constexpr Result kFileNotFound = MakeDDResult(787);         // D3DRMERR_FILENOTFOUND
constexpr Result kBadFile = MakeDDResult(788);              // D3DRMERR_BADFILE
constexpr Result kBadDevice = MakeDDResult(789);            // D3DRMERR_BADDEVICE
constexpr Result kBadValue = MakeDDResult(790);             // D3DRMERR_BADVALUE

constexpr bool Failed(Result result) {
    return result < 0;
}

}  // namespace rm
