// The handles of the K7185 database's fields.
#pragma once

#include "fields/field_id.h"

namespace kpt::k7185 {

// Specifications
FIELD(ChoiceId, radioType);
// Display only on its page. The item map reads it from item 5, which it marks as owned by the
// radio.
FIELD(TextId, chassisSrlNum);
// Item 1 carries it in 4 bytes, through two entries of the map: one converts both ways, the other
// takes part in packing alone.
FIELD(TextId, cbsn);
// Filled from item 3 when unpacking and never packed from there. The K7180 replaces its list of
// values.
FIELD(ChoiceId, configuration);

// Radio Dependent Data
FIELD(ChoiceId, systemBusyTone);
FIELD(ChoiceId, acknowledgeAlert);
FIELD(ChoiceId, radioInRepeaterMode);
FIELD(ChoiceId, scanning);
FIELD(ChoiceId, scanKey);
FIELD(ChoiceId, offHookScan);
FIELD(ChoiceId, systemRevert);
FIELD(ChoiceId, userProgScan);
FIELD(ChoiceId, systemSearch);
FIELD(ChoiceId, dispatchRingbackEnabled);
FIELD(ChoiceId, ricRingbackEnabled);
FIELD(ChoiceId, keypressConfTones);
FIELD(ChoiceId, keypressConfTonesLevel);
FIELD(ChoiceId, hookswitchMonitor);
FIELD(ChoiceId, f1Key);
FIELD(ChoiceId, f2Key);
FIELD(ChoiceId, auxKeyOpn);
FIELD(ChoiceId, auxActiveState);

// System Definitions
FIELD(TableId, systemList);
// The columns of a table carry the table's name before the underscore.
FIELD(NumberId, systemList_systemNumber);
FIELD(ChoiceId, systemList_systemType);

// System Data
FIELD(NumberId, currentSystem);
FIELD(ChoiceId, currentSystemType);
FIELD(NumberId, area);
FIELD(NumberId, homeChannel);
FIELD(ChoiceId, borderOffset);
FIELD(ChoiceId, systemLockout);
FIELD(ChoiceId, groupScanning);
FIELD(ChoiceId, priorityDecodeIndic);
FIELD(NumberId, blockDecodeStartID);
FIELD(NumberId, blockDecodeStopID);
FIELD(NumberId, txInhibitStartID);
FIELD(NumberId, txInhibitStopID);
FIELD(NumberId, priorityGroup1ID);
FIELD(NumberId, priorityGroup2ID);
// Each row of this table holds several repeaters side by side. The digit that ends a column's name
// is the place in the row, not the repeater's number: with four to a row, repeater 7 is in the
// second row, in the columns that end in 3.
FIELD(TableId, rptrChannels);
FIELD(NumberId, rptrChannels_fccChannel1);
FIELD(ChoiceId, rptrChannels_ricRptr1);
FIELD(ChoiceId, rptrChannels_borderOffset1);
FIELD(NumberId, rptrChannels_fccChannel2);
FIELD(ChoiceId, rptrChannels_ricRptr2);
FIELD(ChoiceId, rptrChannels_borderOffset2);
FIELD(NumberId, rptrChannels_fccChannel3);
FIELD(ChoiceId, rptrChannels_ricRptr3);
FIELD(ChoiceId, rptrChannels_borderOffset3);
FIELD(NumberId, rptrChannels_fccChannel4);
FIELD(ChoiceId, rptrChannels_ricRptr4);
FIELD(ChoiceId, rptrChannels_borderOffset4);
FIELD(ChoiceId, previousSystem);
FIELD(ChoiceId, nextSystem);

// Group Data
FIELD(NumberId, currentSystemGP);
// The group page has handles of its own for the current system's number, type and border offset,
// so a rule that changes one of the System Data fields has to consider its counterpart here.
FIELD(ChoiceId, currentSystemTypeGP);
FIELD(ChoiceId, borderOffsetGP);
FIELD(TableId, groupData);
FIELD(NumberId, groupData_groupNumber);
// Both group IDs are text, not numbers, and the K7180 gives each of them another check.
FIELD(TextId, groupData_decodeID);
FIELD(TextId, groupData_encodeID);
FIELD(ChoiceId, groupData_idType);
FIELD(ChoiceId, groupData_scanList);
FIELD(ChoiceId, groupData_receivedCallIndic);
FIELD(ChoiceId, groupData_extAlert);
FIELD(ChoiceId, groupData_talkAround);
FIELD(NumberId, groupData_convChannel);
FIELD(ChoiceId, groupData_txInhibit);
// One for each group in the table, whereas borderOffsetGP stands once above it.
FIELD(ChoiceId, groupData_borderOffsetGroup);
FIELD(ChoiceId, previousGroup);
FIELD(ChoiceId, nextGroup);

// Timer Information I and II
FIELD(NumberId, ltrScanTimeout);
FIELD(NumberId, ltrScanDwellTime);
// Covers conventional transmissions as well, as its label on the page says.
FIELD(NumberId, dispatchTxTimeout);
FIELD(NumberId, dispatchRingbackTime);
FIELD(NumberId, dispatchRingbackTxHoldTime);
FIELD(NumberId, sysSrchDispatchCallDuration);
FIELD(NumberId, ricTxTimeout);
FIELD(NumberId, ricRingbackTime);
FIELD(NumberId, ricRingbackTxHoldTime);
FIELD(NumberId, sysSrchRicCallDuration);
FIELD(NumberId, convScanTimeout);
FIELD(NumberId, convScanDwellTime);
FIELD(NumberId, txLockoutTime);
FIELD(NumberId, txInhibitTime);
FIELD(NumberId, freeChannelPauseTime);
FIELD(NumberId, blockDecodeTxResponseTime);
FIELD(NumberId, priorityDecodeTxResponseTime);
FIELD(NumberId, transpondCallDuration);
FIELD(NumberId, transpondSuppressionTime);
// The one timer that its page makes display only.
FIELD(NumberId, scanCarrierDetectTime);
FIELD(NumberId, handshakeWindow);
FIELD(NumberId, numHandshakes);
FIELD(NumberId, lossOfDataTime);
FIELD(NumberId, numTxCodewords);
FIELD(NumberId, numTurnOffCodewords);
// The K7180's radio type rule sets this to Inverted when the type changes to a UHF one.
FIELD(ChoiceId, codewordPolarity);

// Channel Block Definitions
FIELD(NumberId, channelSpacing);
// The K7180 removes this table, its columns and channelSpacing from its schema, so rules shared by
// both programs must not depend on them.
FIELD(TableId, channelBlocks);
FIELD(NumberId, channelBlocks_chanStart);
FIELD(NumberId, channelBlocks_chanStop);
FIELD(NumberId, channelBlocks_rxFreq);
FIELD(NumberId, channelBlocks_txFreq);
// The two stop frequencies are display only on the page, while the start frequencies and both
// channel numbers can be entered at the Service level.
FIELD(NumberId, channelBlocks_rxStopFreq);
FIELD(NumberId, channelBlocks_txStopFreq);

}  // namespace kpt::k7185
