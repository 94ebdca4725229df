#pragma once
// Batch lists saved as client-dataset XML data packets:
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//     <FIELD attrname="Codigo" fieldtype="i4"/> ... <FIELD attrname="Produto"
//     fieldtype="string" WIDTH="60"/> ... </FIELDS><PARAMS/></METADATA>
//   <ROWDATA><ROW Codigo="1010011" Produto="..."/> ...</ROWDATA></DATAPACKET>
//
// one FIELD per list field in list order ("i4" integers, "r8" floats, "string" texts with
// their WIDTH), one ROW per list row whose attributes carry the values; an absent attribute
// is a null.

#include <filesystem>
#include <string>
#include <string_view>

#include "batch/list/BatchList.h"
#include "model/Errors.h"

namespace valtriq::batch {

// A list file that cannot be read or written. The message names the file and, where it
// applies, the field and the row.
class ListFileError : public Error {
  public:
    using Error::Error;
    const char* typeName() const noexcept override { return "EListFileError"; }
};

// Reads a list file: UTF-8 (declared, or undeclared and valid), or undeclared or declared
// Windows-1252 / ISO-8859-1 bytes. Fields are matched by name without regard to case, in any
// order; a field the list does not have, a list field the file lacks, a field of another
// type, a value that does not convert or a broken file throws ListFileError. Texts longer
// than their field are cut to its width. Rows with a change log (RowState) come as the log
// leaves them.
BatchList readListFile(const std::filesystem::path& file);
// The same from the file's bytes; `file` only names it in messages.
BatchList parseListFile(std::string_view bytes, const std::filesystem::path& file);

// Replaces `list` by the file's rows; on any failure `list` stays as it was.
void loadListFile(BatchList& list, const std::filesystem::path& file);

// The data packet of the list: UTF-8, on one line, no change log, floats in the shortest
// text that reads back to the same double ("12.5", "0.1", "1e+20").
std::string listFileText(const BatchList& list);
// Writes the data packet to a temporary file in the file's folder and renames it into place,
// so an existing file is either replaced whole or left as it was.
void writeListFile(const BatchList& list, const std::filesystem::path& file);

}  // namespace valtriq::batch
