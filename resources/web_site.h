// The address of the program's web site: the about box's link, the login dialog's
// registration and forgotten-password pages, the advertisement window's first page and
// the menu's site items are all formed from it.
#pragma once

inline constexpr char kWebSiteAddress[] = "http://kemo.example";

// The address as a link label shows it: without its "http://" scheme.
inline constexpr const char* kWebSiteShownAddress = kWebSiteAddress + 7;
static_assert(kWebSiteAddress[0] == 'h' && kWebSiteAddress[6] == '/',
              "kWebSiteShownAddress skips the scheme \"http://\"");
