// How often the online client looks at the game server's files: the remote seats' moves,
// the partner search's players list and the chat, in milliseconds.
#pragma once

inline constexpr int g_PollInterval = 3000;
