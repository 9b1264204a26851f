#pragma once

// Texts of the About window that are computed rather than written out.

#include <string>

namespace vindel {

// "Version " followed by major, minor and revision joined by ".", with no
// leading zeros and no build number.
std::string versionLine(int major, int minor, int revision);
// The version line of this build.
std::string programVersionLine();

// The support address of the program's maker.
inline constexpr char kSupportAddress[] = "support@ekvilo.example";
inline constexpr char kSupportSubject[] = "Support";
inline constexpr char kSupportBody[] = "Skriv inn meldingen din her...";

// A mailto address for a new message. Each part is escaped on its own, so no
// character of the address, subject or body can add a recipient or a field
// or end the part it belongs to.
std::string mailtoUri(const std::string& address, const std::string& subject,
                      const std::string& body);

}  // namespace vindel
