// The names this set of modules chooses for itself, in one place.
#pragma once

namespace kalvo::uebungsset {

// Package of the lesson modules and where their sources are kept; both
// only shape texts of the version warning and of traceback entries.
inline constexpr const char* kPackage = "kalvo.uebungsset";
inline constexpr const char* kFileNamePrefix = "uebungsset\\";
inline constexpr const char* kSourcePathPrefix = "e:\\py\\kalvo\\uebungsset\\";

// Module in the interpreter's module table that all lesson modules share;
// it holds the switch `cline_in_traceback`.
inline constexpr const char* kRuntimeSupportModule = "_kalvo_lesson_runtime";

// Names that a host module may not set through the star import, which
// fails on them with TypeError "Cannot overwrite C type %s": the modules
// keep that refusal as part of their import's behaviour. No type of
// either name exists here; date stamps are plain tuples.
inline constexpr const char* kReservedTypeNames[] = {"_DateStamp", "_DateStampTuple"};

// The interpreter version the modules are built for.
inline constexpr int kBuildMajor = 2;
inline constexpr int kBuildMinor = 7;

}  // namespace kalvo::uebungsset
