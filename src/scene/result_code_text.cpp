/*
 * Turns a DirectDraw or Direct3D result code into English text by searching one constant table.
 * ResultCodeText takes the signed code, compares its 32 bits with the rows in turn and returns the
 * text of the first match, or a fixed sentence when no row has the code. ResultCodeTextCount
 * measures the same array, so the number it reports follows the table by itself. The table is
 * fixed at compile time and never written, so the two functions share no changing state, need no
 * lock and can be called in either order.
 */
#include "scene/result_code_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One row of the table, filled by position: the code first, then its text. It holds just a number
// and a pointer, which lets the whole table be constexpr; a std::string in place of the pointer
// would need memory at run time for the longer texts. To teach the lookup a new code, add one row
// to kTexts; neither function needs a change for it.
struct CodeText {
    // Unsigned because the failure codes have their top bit set. 0x80004005 is 2147500037, above
    // the signed 32-bit limit of 2147483647, so the braces of a row would refuse it as a narrowing
    // conversion if this were a std::int32_t. Keep each code to a single row: with two, the
    // earlier one would hide the later.
    std::uint32_t code;
    // Points at a string literal, which lasts as long as the program, so no row owns or frees
    // anything. It must not be null, since a std::string is made from it. Some rows hold a
    // sentence, others only the symbolic name, as 0x887602BC does. A text doesn't identify its
    // code: 0x8007000E and 0x8876017C have the same one. The names in the comments beside the rows
    // are for readers of the table and don't reach the caller.
    const char* text;
};

// DirectDraw codes are 0x88760000 plus their number; the four general COM codes share their
// texts with the DirectDraw codes of the same meaning.
// clang-format off
constexpr CodeText kTexts[] = {
    {0x00000000u, "No error."},  // DD_OK
    {0x80004001u, "Action not supported."},  // E_NOTIMPL / DDERR_UNSUPPORTED
    {0x80004005u, "Generic failure."},  // E_FAIL / DDERR_GENERIC
    {0x8007000Eu, "DirectDraw does not have enough memory to perform the operation."},  // E_OUTOFMEMORY / DDERR_OUTOFMEMORY
    {0x80070057u, "One or more of the parameters passed to the function are incorrect."},  // E_INVALIDARG / DDERR_INVALIDPARAMS
    {0x88760005u, "This object is already initialized."},  // DDERR_ALREADYINITIALIZED
    {0x8876000Au, "This surface can not be attached to the requested surface."},  // DDERR_CANNOTATTACHSURFACE
    {0x88760014u, "This surface can not be detached from the requested surface."},  // DDERR_CANNOTDETACHSURFACE
    {0x88760028u, "Support is currently not available."},  // DDERR_CURRENTLYNOTAVAIL
    {0x88760037u, "An exception was encountered while performing the requested operation."},  // DDERR_EXCEPTION
    {0x8876005Au, "Height of rectangle provided is not a multiple of reqd alignment."},  // DDERR_HEIGHTALIGN
    {0x8876005Fu, "Unable to match primary surface creation request with existing primary surface."},  // DDERR_INCOMPATIBLEPRIMARY
    {0x88760064u, "One or more of the caps bits passed to the callback are incorrect."},  // DDERR_INVALIDCAPS
    {0x8876006Eu, "DirectDraw does not support the provided cliplist."},  // DDERR_INVALIDCLIPLIST
    {0x88760078u, "DirectDraw does not support the requested mode."},  // DDERR_INVALIDMODE
    {0x88760082u, "DirectDraw received a pointer that was an invalid DIRECTDRAW object."},  // DDERR_INVALIDOBJECT
    {0x88760091u, "The pixel format was invalid as specified."},  // DDERR_INVALIDPIXELFORMAT
    {0x88760096u, "Rectangle provided was invalid."},  // DDERR_INVALIDRECT
    {0x887600A0u, "Operation could not be carried out because one or more surfaces are locked."},  // DDERR_LOCKEDSURFACES
    {0x887600AAu, "There is no 3D present."},  // DDERR_NO3D
    {0x887600B4u, "Operation could not be carried out because there is no alpha accleration hardware present or available."},  // DDERR_NOALPHAHW
    {0x887600CDu, "No cliplist available."},  // DDERR_NOCLIPLIST
    {0x887600D2u, "Operation could not be carried out because there is no color conversion hardware present or available."},  // DDERR_NOCOLORCONVHW
    {0x887600D4u, "Create function called without DirectDraw object method SetCooperativeLevel being called."},  // DDERR_NOCOOPERATIVELEVELSET
    {0x887600D7u, "Surface doesn't currently have a color key"},  // DDERR_NOCOLORKEY
    {0x887600DCu, "Operation could not be carried out because there is no hardware support of the destination color key."},  // DDERR_NOCOLORKEYHW
    {0x887600E1u, "Operation requires the application to have exclusive mode but the application does not have exclusive mode."},  // DDERR_NOEXCLUSIVEMODE
    {0x887600E6u, "Flipping visible surfaces is not supported."},  // DDERR_NOFLIPHW
    {0x887600F0u, "There is no GDI present."},  // DDERR_NOGDI
    {0x887600FAu, "Operation could not be carried out because there is no hardware present or available."},  // DDERR_NOMIRRORHW
    {0x887600FFu, "Requested item was not found."},  // DDERR_NOTFOUND
    {0x88760104u, "Operation could not be carried out because there is no overlay hardware present or available."},  // DDERR_NOOVERLAYHW
    {0x88760118u, "Operation could not be carried out because there is no appropriate raster op hardware present or available."},  // DDERR_NORASTEROPHW
    {0x88760122u, "Operation could not be carried out because there is no rotation hardware present or available."},  // DDERR_NOROTATIONHW
    {0x88760136u, "Operation could not be carried out because there is no hardware support for stretching."},  // DDERR_NOSTRETCHHW
    {0x8876013Cu, "DirectDrawSurface is not in 4 bit color palette and the requested operation requires 4 bit color palette."},  // DDERR_NOT4BITCOLOR
    {0x8876013Du, "DirectDrawSurface is not in 4 bit color index palette and the requested operation requires 4 bit color index palette."},  // DDERR_NOT4BITCOLORINDEX
    {0x88760140u, "DirectDrawSurface is not in 8 bit color mode and the requested operation requires 8 bit color."},  // DDERR_NOT8BITCOLOR
    {0x8876014Au, "Operation could not be carried out because there is no texture mapping hardware present or available."},  // DDERR_NOTEXTUREHW
    {0x8876014Fu, "Operation could not be carried out because there is no hardware support for vertical blank synchronized operations."},  // DDERR_NOVSYNCHW
    {0x88760154u, "Operation could not be carried out because there is no hardware support for zbuffer blitting."},  // DDERR_NOZBUFFERHW
    {0x8876015Eu, "Overlay surfaces could not be z layered based on their BltOrder because the hardware does not support z layering of overlays."},  // DDERR_NOZOVERLAYHW
    {0x88760168u, "The hardware needed for the requested operation has already been allocated."},  // DDERR_OUTOFCAPS
    {0x8876017Cu, "DirectDraw does not have enough memory to perform the operation."},  // DDERR_OUTOFVIDEOMEMORY
    {0x8876017Eu, "The hardware does not support clipped overlays."},  // DDERR_OVERLAYCANTCLIP
    {0x88760180u, "Can only have ony color key active at one time for overlays."},  // DDERR_OVERLAYCOLORKEYONLYONEACTIVE
    {0x88760183u, "Access to this palette is being refused because the palette is already locked by another thread."},  // DDERR_PALETTEBUSY
    {0x88760190u, "No src color key specified for this operation."},  // DDERR_COLORKEYNOTSET
    {0x8876019Au, "This surface is already attached to the surface it is being attached to."},  // DDERR_SURFACEALREADYATTACHED
    {0x887601A4u, "This surface is already a dependency of the surface it is being made a dependency of."},  // DDERR_SURFACEALREADYDEPENDENT
    {0x887601AEu, "Access to this surface is being refused because the surface is already locked by another thread."},  // DDERR_SURFACEBUSY
    {0x887601B8u, "Access to surface refused because the surface is obscured."},  // DDERR_SURFACEISOBSCURED
    {0x887601C2u, "Access to this surface is being refused because the surface memory is gone. The DirectDrawSurface object representing this surface should have Restore called on it."},  // DDERR_SURFACELOST
    {0x887601CCu, "The requested surface is not attached."},  // DDERR_SURFACENOTATTACHED
    {0x887601D6u, "Height requested by DirectDraw is too large."},  // DDERR_TOOBIGHEIGHT
    {0x887601E0u, "Size requested by DirectDraw is too large, but the individual height and width are OK."},  // DDERR_TOOBIGSIZE
    {0x887601EAu, "Width requested by DirectDraw is too large."},  // DDERR_TOOBIGWIDTH
    {0x887601FEu, "FOURCC format requested is unsupported by DirectDraw."},  // DDERR_UNSUPPORTEDFORMAT
    {0x88760208u, "Bitmask in the pixel format requested is unsupported by DirectDraw."},  // DDERR_UNSUPPORTEDMASK
    {0x88760219u, "Vertical blank is in progress."},  // DDERR_VERTICALBLANKINPROGRESS
    {0x8876021Cu, "Informs DirectDraw that the previous Blt which is transfering information to or from this Surface is incomplete."},  // DDERR_WASSTILLDRAWING
    {0x88760230u, "Rectangle provided was not horizontally aligned on required boundary."},  // DDERR_XALIGN
    {0x88760231u, "The GUID passed to DirectDrawCreate is not a valid DirectDraw driver identifier."},  // DDERR_INVALIDDIRECTDRAWGUID
    {0x88760232u, "A DirectDraw object representing this driver has already been created for this process."},  // DDERR_DIRECTDRAWALREADYCREATED
    {0x88760233u, "A hardware-only DirectDraw object creation was attempted but the driver did not support any hardware."},  // DDERR_NODIRECTDRAWHW
    {0x88760234u, "This process already has created a primary surface."},  // DDERR_PRIMARYSURFACEALREADYEXISTS
    {0x88760235u, "Software emulation not available."},  // DDERR_NOEMULATION
    {0x88760236u, "Region passed to Clipper::GetClipList is too small."},  // DDERR_REGIONTOOSMALL
    {0x88760237u, "An attempt was made to set a cliplist for a clipper object that is already monitoring an hwnd."},  // DDERR_CLIPPERISUSINGHWND
    {0x88760238u, "No clipper object attached to surface object."},  // DDERR_NOCLIPPERATTACHED
    {0x88760239u, "Clipper notification requires an HWND or no HWND has previously been set as the CooperativeLevel HWND."},  // DDERR_NOHWND
    {0x8876023Au, "HWND used by DirectDraw CooperativeLevel has been subclassed, this prevents DirectDraw from restoring state."},  // DDERR_HWNDSUBCLASSED
    {0x8876023Bu, "The CooperativeLevel HWND has already been set. It can not be reset while the process has surfaces or palettes created."},  // DDERR_HWNDALREADYSET
    {0x8876023Cu, "No palette object attached to this surface."},  // DDERR_NOPALETTEATTACHED
    {0x8876023Du, "No hardware support for 16 or 256 color palettes."},  // DDERR_NOPALETTEHW
    {0x8876023Eu, "Return if a clipper object is attached to the source surface passed into a BltFast call."},  // DDERR_BLTFASTCANTCLIP
    {0x8876023Fu, "No blitter hardware present."},  // DDERR_NOBLTHW
    {0x88760240u, "No DirectDraw ROP hardware."},  // DDERR_NODDROPSHW
    {0x88760241u, "Returned when GetOverlayPosition is called on a hidden overlay."},  // DDERR_OVERLAYNOTVISIBLE
    {0x88760242u, "Returned when GetOverlayPosition is called on an overlay that UpdateOverlay has never been called on to establish a destination."},  // DDERR_NOOVERLAYDEST
    {0x88760243u, "Returned when the position of the overlay on the destination is no longer legal for that destination."},  // DDERR_INVALIDPOSITION
    {0x88760244u, "Returned when an overlay member is called for a non-overlay surface."},  // DDERR_NOTAOVERLAYSURFACE
    {0x88760245u, "An attempt was made to set the cooperative level when it was already set to exclusive."},  // DDERR_EXCLUSIVEMODEALREADYSET
    {0x88760246u, "An attempt has been made to flip a surface that is not flippable."},  // DDERR_NOTFLIPPABLE
    {0x88760247u, "Can't duplicate primary & 3D surfaces, or surfaces that are implicitly created."},  // DDERR_CANTDUPLICATE
    {0x88760248u, "Surface was not locked.  An attempt to unlock a surface that was not locked at all, or by this process, has been attempted."},  // DDERR_NOTLOCKED
    {0x88760249u, "Windows can not create any more DCs."},  // DDERR_CANTCREATEDC
    {0x8876024Au, "No DC was ever created for this surface."},  // DDERR_NODC
    {0x8876024Bu, "This surface can not be restored because it was created in a different mode."},  // DDERR_WRONGMODE
    {0x8876024Cu, "This surface can not be restored because it is an implicitly created surface."},  // DDERR_IMPLICITLYCREATED
    {0x8876024Du, "The surface being used is not a palette-based surface."},  // DDERR_NOTPALETTIZED
    {0x887602D7u, "D3DERR_TEXTURELOCKED"},  // D3DERR_TEXTURE_LOCKED
    {0x88760313u, "The file was not found."},  // D3DRMERR_FILENOTFOUND
    {0x887602BCu, "D3DERR_BADMAJORVERSION"},  // D3DERR_BADMAJORVERSION
    {0x887602BDu, "D3DERR_BADMINORVERSION"},  // D3DERR_BADMINORVERSION
    {0x887602C6u, "D3DERR_EXECUTE_CREATE_FAILED"},  // D3DERR_EXECUTE_CREATE_FAILED
    {0x887602C7u, "D3DERR_EXECUTE_DESTROY_FAILED"},  // D3DERR_EXECUTE_DESTROY_FAILED
    {0x887602C8u, "D3DERR_EXECUTE_LOCK_FAILED"},  // D3DERR_EXECUTE_LOCK_FAILED
    {0x887602C9u, "D3DERR_EXECUTE_UNLOCK_FAILED"},  // D3DERR_EXECUTE_UNLOCK_FAILED
    {0x887602CAu, "D3DERR_EXECUTE_LOCKED"},  // D3DERR_EXECUTE_LOCKED
    {0x887602CBu, "D3DERR_EXECUTE_NOT_LOCKED"},  // D3DERR_EXECUTE_NOT_LOCKED
    {0x887602CCu, "D3DERR_EXECUTE_FAILED"},  // D3DERR_EXECUTE_FAILED
    {0x887602CDu, "D3DERR_EXECUTE_CLIPPED_FAILED"},  // D3DERR_EXECUTE_CLIPPED_FAILED
    {0x887602D0u, "D3DERR_TEXTURE_NO_SUPPORT"},  // D3DERR_TEXTURE_NO_SUPPORT
    {0x887602D1u, "D3DERR_TEXTURE_CREATE_FAILED"},  // D3DERR_TEXTURE_CREATE_FAILED
    {0x887602D2u, "D3DERR_TEXTURE_DESTROY_FAILED"},  // D3DERR_TEXTURE_DESTROY_FAILED
    {0x887602D3u, "D3DERR_TEXTURE_LOCK_FAILED"},  // D3DERR_TEXTURE_LOCK_FAILED
    {0x887602D4u, "D3DERR_TEXTURE_UNLOCK_FAILED"},  // D3DERR_TEXTURE_UNLOCK_FAILED
    {0x887602D5u, "D3DERR_TEXTURE_LOAD_FAILED"},  // D3DERR_TEXTURE_LOAD_FAILED
    {0x887602D8u, "D3DERR_TEXTURE_NOT_LOCKED"},  // D3DERR_TEXTURE_NOT_LOCKED
    {0x887602DAu, "D3DERR_MATRIX_CREATE_FAILED"},  // D3DERR_MATRIX_CREATE_FAILED
    {0x887602DBu, "D3DERR_MATRIX_DESTROY_FAILED"},  // D3DERR_MATRIX_DESTROY_FAILED
    {0x887602DCu, "D3DERR_MATRIX_SETDATA_FAILED"},  // D3DERR_MATRIX_SETDATA_FAILED
    {0x887602DEu, "D3DERR_SETVIEWPORTDATA_FAILED"},  // D3DERR_SETVIEWPORTDATA_FAILED
    {0x887602E4u, "D3DERR_MATERIAL_CREATE_FAILED"},  // D3DERR_MATERIAL_CREATE_FAILED
    {0x887602E5u, "D3DERR_MATERIAL_DESTROY_FAILED"},  // D3DERR_MATERIAL_DESTROY_FAILED
    {0x887602E6u, "D3DERR_MATERIAL_SETDATA_FAILED"},  // D3DERR_MATERIAL_SETDATA_FAILED
    {0x887602EEu, "D3DERR_LIGHT_SET_FAILED"},  // D3DERR_LIGHT_SET_FAILED
    {0x8876030Du, "D3DRMERR_BADOBJECT"},  // D3DRMERR_BADOBJECT
    {0x8876030Eu, "D3DRMERR_BADTYPE"},  // D3DRMERR_BADTYPE
    {0x8876030Fu, "D3DRMERR_BADALLOC"},  // D3DRMERR_BADALLOC
    {0x88760310u, "D3DRMERR_FACEUSED"},  // D3DRMERR_FACEUSED
    {0x88760311u, "D3DRMERR_NOTFOUND"},  // D3DRMERR_NOTFOUND
    {0x88760312u, "D3DRMERR_NOTDONEYET"},  // D3DRMERR_NOTDONEYET
    {0x88760314u, "D3DRMERR_BADFILE"},  // D3DRMERR_BADFILE
    {0x88760315u, "D3DRMERR_BADDEVICE"},  // D3DRMERR_BADDEVICE
    {0x88760316u, "D3DRMERR_BADVALUE"},  // D3DRMERR_BADVALUE
    {0x88760317u, "D3DRMERR_BADMAJORVERSION"},  // D3DRMERR_BADMAJORVERSION
    {0x88760318u, "D3DRMERR_BADMINORVERSION"},  // D3DRMERR_BADMINORVERSION
    {0x88760319u, "D3DRMERR_UNABLETOEXECUTE"},  // D3DRMERR_UNABLETOEXECUTE
};
// clang-format on

}  // namespace

// Gives a text for whatever number it gets, with no separate sign that the code was unknown. For
// example, -2005532222 has the bits 0x887601C2, which is 0x88760000 plus 450, and yields the text
// about lost surface memory. Zero is an ordinary row and yields "No error.". Other codes that are
// not negative get no special treatment: 1 has no row, so it yields the unrecognized sentence, and
// a caller must not judge success by this text.
std::string ResultCodeText(std::int32_t code) {
    // Result codes arrive signed while the table is unsigned. The conversion is modulo 2 to the
    // power 32, so it keeps the bit pattern: -2147467259 becomes 2147500037, which is 0x80004005.
    // With both sides unsigned, the comparison below mixes no signs.
    const auto bits = static_cast<std::uint32_t>(code);
    // Goes row by row because the table isn't in numeric order: 0x887602D7 and 0x88760313 stand
    // before 0x887602BC. A binary search would need the rows sorted first. A code without a row
    // costs one pass over the whole table, which is short enough for a message to be shown.
    for (const CodeText& entry : kTexts) {
        // All 32 bits must agree, not just the number in the low half. A bare 450 (0x000001C2)
        // finds nothing, while 0x887601C2 does, so callers must pass the full code as they
        // received it.
        if (entry.code == bits) {
            // Builds a std::string from the literal, so the caller gets a copy of its own to keep
            // or change without touching the table. The first match ends the search.
            return entry.text;
        }
    }
    // Reached only after no row has matched, for example with 0x88760001. The sentence doesn't
    // contain the code, and different unknown codes give the same one, so a caller who wants the
    // number shown has to add it to the message.
    return "Unrecognized error value.";
}

// Counts rows, not different texts: the row for zero is included, and rows that share a text count
// separately. The number changes whenever a row is added or removed, so code that compares it with
// a fixed figure has to change along with the table.
int ResultCodeTextCount() {
    // The size comes from the array's type, which the compiler works out from the initializer, so
    // there is no figure to keep up by hand. This needs kTexts to stay an array here; std::size
    // doesn't accept a plain pointer. The cast makes the step from std::size_t to int explicit,
    // and the row count is far below the limit of int.
    return static_cast<int>(std::size(kTexts));
}
