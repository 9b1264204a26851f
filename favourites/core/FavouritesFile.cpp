/*
 * Stores the favourites as quoted Windows-1252 records and reads them back from either that
 * encoding or UTF-8. FavorittSkriv checks every field before touching the disk, then refuses
 * read-only or non-regular targets, and replaces the file atomically. favorittFilePath seeds a
 * missing user copy from the program folder's file. The last two functions serve the start-up
 * removal of the file.
 */
#include "favourites/core/FavouritesFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/Cp1252.h"
#include "platform/core/DelimitedFields.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/UserFile.h"

namespace vindel {
namespace {

// A file that exists but must not be replaced: the user made it read-only,
// or it is no regular file at all (a link included). The write permission
// bits are checked as well as access(), because access() says yes to
// everything for root.
bool isReadOnly(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a link is seen as itself and is treated as read-only. A file
  // that does not exist is not read-only, so it can be created.
  if (lstat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return true;
  // The write permission bits and access() are both consulted.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

void appendRecord(std::string& bytes, const Favoritt& entry) {
  bytes += '"';
  bytes += cp1252::fromUtf8(entry.adresse);
  bytes += "\",\"";
  bytes += cp1252::fromUtf8(entry.navn);
  bytes += "\"\r\n";
}

}  // namespace

std::string favorittFilePath() {
  const std::string path = userDataPath("Favoritter.bmk");
  struct stat st {};
  // The default file is copied only when lstat reports ENOENT. Any existing path, a link included,
  // or any other lstat error leaves the user's side alone. The path is returned even if no copy
  // was made.
  if (!userDataInProgramFolder() && lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
    // A program installed read-only: the user starts from the favourites
    // that came with it.
    const FileRead defaults = readUserFile(programPath("\\Favoritter.bmk"), Links::Follow);
    // Only a complete read is copied.
    if (defaults.status == FileRead::Read) replaceFileAtomically(path, defaults.bytes);
  }
  return path;
}

std::string SkrivResultat::tekst() const {
  if (!melding) return {};
  // For example, kLagringSkrivefeil followed by a newline and the file's path.
  return fil.empty() ? std::string(melding) : std::string(melding) + "\n" + fil;
}

bool kanLagresIFelt(std::string_view text) {
  return text.find_first_of("\"\r\n") == std::string_view::npos;
}

std::string encodeFavoritter(const FavorittListe& list) {
  std::string bytes;
  std::size_t size = 0;
  // The 7 bytes per record are four quotes, one comma and CR LF. The UTF-8 field sizes serve as
  // the estimate.
  for (const auto& entry : list) size += entry.adresse.size() + entry.navn.size() + 7;
  bytes.reserve(size);
  for (const auto& entry : list) appendRecord(bytes, entry);
  return bytes;
}

FavorittListe decodeFavoritter(std::string_view bytes) {
  const auto kind = cp1252::detectFileText(bytes);
  // A byte order mark is stripped only for UTF-8; Windows-1252 text is decoded from its first
  // byte.
  if (kind == cp1252::FileText::Utf8) bytes.remove_prefix(cp1252::byteOrderMarkLength(bytes));
  FavorittListe list;
  std::vector<std::string_view> fields;
  DelimitedFieldReader reader(bytes);
  while (reader.nextLine(fields)) {
    if (fields.empty()) continue;
    std::string_view address = fields[0];
    std::string_view name = fields.size() > 1 ? fields[1] : std::string_view{};
    if (address.empty() && name.empty()) continue;
    list.push_back({cp1252::decodeField(address, kind), cp1252::decodeField(name, kind)});
  }
  return list;
}

FavorittListe FavorittLes(const std::string& path) {
  const FileRead file = readUserFile(path, Links::Follow);
  if (file.status != FileRead::Read) return {};
  return decodeFavoritter(file.bytes);
}

SkrivResultat FavorittSkriv(const std::string& path, const FavorittListe& list) {
  const bool storable = std::all_of(list.begin(), list.end(), [](const Favoritt& f) {
    return kanLagresIFelt(f.adresse) && kanLagresIFelt(f.navn);
  });
  // Checked before the file is looked at, so a refused list leaves the file as it was.
  if (!storable) return {kLagringUlovligeTegn, {}};
  if (isReadOnly(path)) return {kLagringSkrivebeskyttet, path};
  const FileStatus written = replaceFileAtomically(path, encodeFavoritter(list));
  // The target can turn into a non-regular file after isReadOnly looked, so that fault still gets
  // the read-only message.
  if (written.fault == FileFault::NotRegular) return {kLagringSkrivebeskyttet, path};
  if (!written.ok()) return {kLagringSkrivefeil, path};
  return {};
}

bool favorittFilTilStede(const std::string& path) {
  struct stat st {};
  // Unlike lstat, stat follows links, so a link to a regular file counts as present.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool slettFavorittFil(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace vindel
