#pragma once
// Reader and writer of profile (INI) files with the semantics of the
// Windows profile API. Standard C++ only.
