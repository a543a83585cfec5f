// The document file (.velk): the person array as a stream of persistent objects.
//
//   count      16 bits, or 0xFFFF and 32 bits for 65,535 persons or more
//   person 1   0xFFFF, schema 0, the name length 7 and "CPerson", then the fields
//   person n   0x8001 (a reference to class 1), then the fields
//
// Fields: the number (int32), first name, last name, sex, birth date, death date
// (counted strings), five spouse-family numbers and the child-family number (int32).
#pragma once

#include <string>
#include <string_view>

#include "base/archive.h"
#include "base/outcome.h"
#include "family/family_data.h"

// The bytes of a document file holding `persons`. Fails only for a person array or text too
// large for the format (more than 4 GiB).
Outcome<ArchiveBytes> WriteVelk(const PersonArray& persons);

// Reads a whole document file; on failure, what is wrong and at which byte ("byte 40: the
// file ends inside the birth date (person 2 of 3)").
Outcome<PersonArray> ReadVelk(std::string_view bytes);
