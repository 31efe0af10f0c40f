// The radio items of the radio's own addresses. All are unpacked after the own fleet and the ANN fleet structure.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

// Item 2: the own ident; FFFF for an ANN number that is not valid.
void OwnIndNumPack(const Conversion& c);
void OwnIndNumUnpack(const Conversion& c);
// Reads no bytes: the text follows from the fleet and the own number, under every dialling scheme.
void ANNownIndNumUnpack(const Conversion& c);

// The prefix and ident of one row of the own group addresses, at the cursor.
void PackGroupAddress(const Conversion& c);
void UnpackGroupAddress(const Conversion& c);
// Item 3: these addresses, before 4.02 no more than four, and from 5.02 each with a byte of attributes.
void OwnGpAdrNumberPack(const Conversion& c);
void OwnGpAdrNumberUnpack(const Conversion& c);
// The same for the programs that fill a shorter list up to four addresses before 4.02. It has no attributes.
void PackPaddedGroupAddress(const Conversion& c);

// A bit of item 112 bars the queuing of answered calls; item 111, unpacked after it, is the length of the queue.
void CallQueuingItem112Pack(const Conversion& c);
void CallQueuingItem112Unpack(const Conversion& c);
void CallQueuingItem111Pack(const Conversion& c);
void CallQueuingItem111Unpack(const Conversion& c);

// Items 102, 107, 103 and 108: the idents at the ends of the call ranges, or 0.
void NumRngForIndCallsLowValPack(const Conversion& c);
void NumRngForIndCallsLowValUnpack(const Conversion& c);
void NumRngForIndCallsHighValPack(const Conversion& c);
void NumRngForIndCallsHighValUnpack(const Conversion& c);
void NumRngForGpCallsLowValPack(const Conversion& c);
void NumRngForGpCallsLowValUnpack(const Conversion& c);
void NumRngForGpCallsHighValPack(const Conversion& c);
void NumRngForGpCallsHighValUnpack(const Conversion& c);

}  // namespace kpt::k7150
