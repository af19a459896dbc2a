#pragma once
// Kept beside the global board's handler for the league view; it holds nothing yet.
class LeagueDataHandler {};
