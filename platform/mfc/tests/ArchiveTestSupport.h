#pragma once
// Helpers of the archive tests: the shared byte fixtures under their local names.

#include "ArchiveBytes.h"

namespace archive_test {

using archive_bytes::archiveFailure;
using archive_bytes::Bytes;
using archive_bytes::contentsOf;
using archive_bytes::fill;
using archive_bytes::hex;
using archive_bytes::operator+;
using archive_bytes::stored;

}  // namespace archive_test
