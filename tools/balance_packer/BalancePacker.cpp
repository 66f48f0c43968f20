// Packs the default balance pages into a C++ source of the app library.
//
//   brevok_balance_packer <sheets.json> <balance folder> <output .cpp>
//
// sheets.json lists the sheets: {"sheets": [{"id", "format_provider", "pages": [{"page_id",
// "remote_config_key"}]}]}. Each "<folder>/<id>/<page_id>.csv" that exists becomes the base64 text of
// its gzip, the form the "balance" storage holds; a page without a file gets an empty text. Ids must be
// plain names (they become cache paths at run time) and keys must be unique. Exit code 1 on any error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/paths/Paths.h"
#include "platform/store/Base64.h"
#include "platform/store/Gzip.h"
#include "platform/store/Json.h"

namespace {

// The key is unique over all sheets, and packed stays empty when the page has no CSV file.
struct Page {
    std::string id;
    std::string key;
    std::string packed;
};

// Sheets and pages keep the order of the manifest, so the same input gives the same generated
// text.
struct Sheet {
    std::string id;
    std::string formatProvider;
    std::vector<Page> pages;
};

// Returns the exit code, so main can report and stop in one statement.
int Fail(const std::string& text) {
    std::fprintf(stderr, "brevok_balance_packer: %s\n", text.c_str());
    return 1;
}

// Binary mode keeps the bytes as they are. When the file cannot be opened, text is left untouched.
// An empty file sets the fail bit on buffer only, so it still gives an empty text and true.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

// Makes a C++ string literal. Other bytes than printable ASCII become octal escapes of exactly
// three digits, the most such an escape can take, so a digit that follows is not drawn in: a
// newline and then 7 gives \0127, read back as \012 and 7. The unsigned char keeps bytes from 0x80
// up from turning negative.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\%03o", c);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

// A missing member, one that is not a string, or an object that is not a JSON object all give an
// empty text, so the caller decides whether empty is allowed.
std::string TextMember(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// Checks and packs everything in memory before the output is opened, so a bad manifest or
// unreadable page leaves the earlier output as it was.
int main(int argc, char** argv) {
    if (argc != 4) {
        return Fail("usage: brevok_balance_packer <sheets.json> <balance folder> <output .cpp>");
    }
    const std::filesystem::path manifestPath = argv[1];
    const std::filesystem::path folder = argv[2];
    const std::filesystem::path output = argv[3];

    std::string manifestText;
    if (!ReadFile(manifestPath, manifestText)) {
        return Fail("cannot read " + manifestPath.string());
    }
    const nlohmann::json manifest = platform::Json::Read(manifestText);
    // The order matters: operator[] on a const json needs the key to exist, so contains has to
    // come first.
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("sheets") ||
        !manifest["sheets"].is_array()) {
        return Fail(manifestPath.string() + ": no \"sheets\" array");
    }
    std::vector<Sheet> sheets;
    std::set<std::string> keys;
    std::set<std::filesystem::path> packedFiles;
    for (const nlohmann::json& entry : manifest["sheets"]) {
        Sheet sheet{TextMember(entry, "id"), TextMember(entry, "format_provider"), {}};
        const platform::PathResult sheetFolder = platform::SafeJoin(folder, sheet.id);
        if (!sheetFolder.Ok()) {
            return Fail(manifestPath.string() + ": sheet id '" + sheet.id + "': " + sheetFolder.error);
        }
        if (!entry.contains("pages") || !entry["pages"].is_array()) {
            return Fail(manifestPath.string() + ": sheet '" + sheet.id + "' has no \"pages\" array");
        }
        for (const nlohmann::json& pageEntry : entry["pages"]) {
            Page page{TextMember(pageEntry, "page_id"), TextMember(pageEntry, "remote_config_key"), {}};
            const platform::PathResult pagePath = platform::SafeJoin(sheetFolder.path, page.id + ".csv");
            // The bare id is checked too, because the extension can hide a bad one: ".." becomes
            // "...csv", an ordinary file name.
            if (!platform::SafeJoin(sheetFolder.path, page.id).Ok() || !pagePath.Ok()) {
                return Fail(manifestPath.string() + ": sheet '" + sheet.id + "': bad page id '" + page.id +
                            "'");
            }
            // The set spans all sheets, so a key used in two different sheets is refused as well.
            if (page.key.empty() || !keys.insert(page.key).second) {
                return Fail(manifestPath.string() + ": page '" + page.id + "': remote key '" + page.key +
                            "' is empty or used twice");
            }
            std::string csv;
            // A page without a file is no error: it stays in both generated lists, with an empty
            // packed text.
            if (std::filesystem::exists(pagePath.path)) {
                if (!ReadFile(pagePath.path, csv)) {
                    return Fail("cannot read " + pagePath.path.string());
                }
                page.packed = platform::Base64::Encode(platform::Gzip::Compress(csv, 9));
                packedFiles.insert(pagePath.path.lexically_normal());
            }
            sheet.pages.push_back(std::move(page));
        }
        sheets.push_back(std::move(sheet));
    }
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Unlisted files only cause a warning and leave the exit code alone.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        // Both sides are normalized, so that a/./b.csv and a/b.csv count as the same file.
        if (file.path().extension() == ".csv" && !packedFiles.contains(file.path().lexically_normal())) {
            std::fprintf(stderr, "brevok_balance_packer: warning: %s is listed by no sheet\n",
                         file.path().c_str());
        }
    }

    std::ostringstream code;
    code << "// Generated by brevok_balance_packer from assets/balance; edit the sheets there.\n"
         << "#include <array>\n#include <vector>\n\n#include \"app/balance/ShippedBalanceSheets.h\"\n\n"
         << "namespace Quenby::BalanceSheets {\n\n";
    // The array size is written ahead of its elements, so pages are counted first, those without a
    // file included: sheets of 3 and 2 pages give a size of 5.
    std::size_t pageCount = 0;
    for (const Sheet& sheet : sheets) {
        pageCount += sheet.pages.size();
    }
    code << "std::span<const CsvSheetParserConfig> ShippedSheets() {\n"
         << "    static const std::vector<CsvSheetParserConfig> sheets{\n";
    // The initializers are positional: id, then the pages as id and key pairs, then the format
    // provider. Trailing commas are valid in a braced list, so the last element needs no special
    // case.
    for (const Sheet& sheet : sheets) {
        code << "        {" << Quoted(sheet.id) << ",\n         {";
        for (const Page& page : sheet.pages) {
            code << "{" << Quoted(page.id) << ", " << Quoted(page.key) << "}, ";
        }
        code << "},\n         " << Quoted(sheet.formatProvider) << "},\n";
    }
    code << "    };\n    return sheets;\n}\n\n"
         << "std::span<const ShippedBalancePage> ShippedBalancePages() {\n"
         << "    static constexpr std::array<ShippedBalancePage, " << pageCount << "> pages{{\n";
    // Emits one element for each page counted above; the key is what links it to its entry in the
    // sheet list.
    for (const Sheet& sheet : sheets) {
        for (const Page& page : sheet.pages) {
            code << "        {" << Quoted(page.key) << ", " << Quoted(page.packed) << "},\n";
        }
    }
    code << "    }};\n    return pages;\n}\n\n}  // namespace Quenby::BalanceSheets\n";

    // Rewritten only when it changes, so a rebuild does not recompile it for nothing.
    std::string previous;
    // On a first run there is no file to read, so control falls through to the write.
    if (ReadFile(output, previous) && previous == code.str()) {
        return 0;
    }
    // A failure here is not checked, since opening the file then fails and is reported below. It
    // also covers an output given without a folder, whose parent path is empty.
    std::filesystem::create_directories(output.parent_path(), error);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    // The flush brings out write errors, such as a full disk, while they can still change the exit
    // code; the destructor would drop them.
    if (!out || !(out << code.str()) || !out.flush()) {
        return Fail("cannot write " + output.string());
    }
    return 0;
}
