#pragma once
// What a machine file must give for the slot machine to play at all, beyond each field's own
// limits: every symbol the paytable pays (IDs 0 to 10) and no more than it can classify, at least
// one payline (a spin costs bet × lines), and at least one prize factor for the chests.
#include <string>

#include "platform/data_reader.h"
#include "slot/ridod_ezora.h"

namespace sv {

inline constexpr size_t kMinMachineSymbols = 11;  // the paytable's roles: IDs 0 (seven) to 10 (bell)
inline constexpr size_t kMaxMachineSymbols = 16;  // the payout classifies IDs 0 to 15

// Adds a data error, naming `file`, for each of the slot's machine data that cannot be played.
void CheckMachine(const RidodEzora& slot, const std::string& file, DataErrors& errors);

}  // namespace sv
