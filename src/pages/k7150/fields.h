// The handles of the K7150 database's fields.
#pragma once

#include "fields/field_id.h"

namespace kpt::k7150 {

// Specifications
FIELD(ChoiceId, radioType);
FIELD(TextId, cbsn);
FIELD(ChoiceId, configuration);
FIELD(NumberId, manfCode);
FIELD(NumberId, modelCode);
FIELD(NumberId, esn);
FIELD(TextId, chassisSrlNum);
FIELD(ChoiceId, handsfreeInterface);
FIELD(ChoiceId, map27Interface);
FIELD(ChoiceId, lineInterface);
FIELD(ChoiceId, signallingInterface);
FIELD(ChoiceId, scrambleInterface);
FIELD(TextId, networkName);
FIELD(ChoiceId, networkOneEnabled);
FIELD(ChoiceId, networkTwoEnabled);
FIELD(NumberId, databaseToProgramField);
FIELD(ChoiceId, databaseToProgram);

// Unit - Identity
FIELD(NumberId, ownIndNum);
FIELD(TextId, ANNownIndNum);
FIELD(TableId, ownGpAdr);
FIELD(NumberId, ownGpAdr_number);
FIELD(NumberId, ownGpAdr_prefix);
FIELD(NumberId, ownGpAdr_ident);
FIELD(TextId, ownGpAdr_ANN);
FIELD(ChoiceId, ownGpAdr_userProgrammable);
FIELD(NumberId, numRngForIndCallsLowVal);
FIELD(NumberId, numRngForIndCallsHighVal);
FIELD(NumberId, numRngForGpCallsLowVal);
FIELD(NumberId, numRngForGpCallsHighVal);
FIELD(ChoiceId, ctrlCat);
FIELD(ChoiceId, radioIsADesp);
FIELD(ChoiceId, callQueuing);
FIELD(ChoiceId, despatcherQueueRequests);
FIELD(ChoiceId, despatcherButtonLongPressOperation);
FIELD(ChoiceId, userGroupSelect);

// Unit - Acquisition Data
FIELD(TableId, acqAuthrn);
FIELD(ChoiceId, acqAuthrn_type);
FIELD(NumberId, acqAuthrn_code);
FIELD(TableId, nddPrefData);
FIELD(NumberId, nddPrefData_fldLen);
FIELD(NumberId, nddPrefData_priority);
FIELD(NumberId, nddPrefData_value);
FIELD(NumberId, homeZone);

// Unit - Preset Calls
FIELD(TextId, despButtonCallStr);
FIELD(TableId, presetNum);
FIELD(NumberId, presetNum_num);
FIELD(TextId, presetNum_label);
FIELD(TextId, presetNum_callStr);

// Unit - Status Labels
FIELD(TableId, statLabels);
FIELD(NumberId, statLabels_no);
FIELD(TextId, statLabels_msg);

// Unit - Conventional Channels
FIELD(ChoiceId, hookswitchMon);
FIELD(ChoiceId, txInhibitOnBusy);
FIELD(ChoiceId, accessConvenchannel);
FIELD(TableId, convChan);
FIELD(NumberId, convChan_accessNum);
FIELD(NumberId, convChan_rxFreq);
FIELD(NumberId, convChan_txFreq);
FIELD(ChoiceId, convChan_txPower);
FIELD(ChoiceId, convChan_siglng);

// Unit - Economiser
FIELD(ChoiceId, econTimeoutWithIgnOnEnabled);
FIELD(NumberId, econTimeoutWithIgnOnHrTime);
FIELD(NumberId, econTimeoutWithIgnOnMinTime);
FIELD(NumberId, econTimeoutWithIgnOnSecTime);
FIELD(ChoiceId, econTimeoutWithIgnOffEnabled);
FIELD(NumberId, econTimeoutWithIgnOffHrTime);
FIELD(NumberId, econTimeoutWithIgnOffMinTime);
FIELD(NumberId, econTimeoutWithIgnOffSecTime);
FIELD(ChoiceId, econBckltng);

// Unit - External Call Facility
FIELD(TextId, ecrCallStr);
FIELD(ChoiceId, sosCalls);
FIELD(ChoiceId, ecrCallClear);
FIELD(NumberId, numOfRetries);
FIELD(NumberId, sosCallTimeLimit);
FIELD(NumberId, sosTxTime);
FIELD(NumberId, sosRxTime);
FIELD(ChoiceId, muteRxAudioSOSCalls);

// Unit - Alert Parameters
FIELD(ChoiceId, toneOnEmergencyCalls);
FIELD(ChoiceId, toneOnSpeechCalls);
FIELD(ChoiceId, toneOnDataCalls);
FIELD(ChoiceId, toneOnGroupCalls);
FIELD(ChoiceId, toneOnIndividualCalls);
FIELD(ChoiceId, toneOnIncludeCalls);
FIELD(ChoiceId, toneOnStatusCalls);
FIELD(ChoiceId, extAlert);
FIELD(NumberId, delayTime);
FIELD(NumberId, activeTime);
FIELD(ChoiceId, cadence);
FIELD(ChoiceId, alertOnAllCalls);
FIELD(ChoiceId, alertOnEmergCalls);
FIELD(ChoiceId, alertOnSpeechCalls);
FIELD(ChoiceId, alertOnDataCalls);
FIELD(ChoiceId, alertOnIncludeCalls);
FIELD(ChoiceId, alertOnStatusCalls);
FIELD(ChoiceId, alertOnGroupCalls);
FIELD(ChoiceId, alertOnIndCalls);

// Unit - Dialling Facilities
FIELD(ChoiceId, pabxCalls);
FIELD(ChoiceId, pstnCalls);
FIELD(ChoiceId, interfleetCalls);
FIELD(ChoiceId, interfleetGpCalls);
FIELD(ChoiceId, alliCalls);
FIELD(ChoiceId, ntOpServCalls);
FIELD(ChoiceId, abbrevDial);
FIELD(NumberId, abbrevDiallingLmt);
FIELD(ChoiceId, techAccess);
FIELD(ChoiceId, statusCalls);
FIELD(ChoiceId, dataCalls);
FIELD(ChoiceId, divertOwnCalls);
FIELD(ChoiceId, divertThirdPartyCalls);
FIELD(ChoiceId, dontDisturb);
FIELD(ChoiceId, drctDespCalls);

// Unit - Miscellaneous Controls
FIELD(ChoiceId, fcnButtonFcn);
FIELD(ChoiceId, fcnButtonOpn);
FIELD(TextId, fcnButtonCallStr);
FIELD(ChoiceId, normBckltngLevel);
FIELD(ChoiceId, callbackFclty);
FIELD(ChoiceId, toneSet);
FIELD(ChoiceId, defToneLvl);
FIELD(ChoiceId, keypressConfTones);
FIELD(ChoiceId, incomingCallSetupTone);
FIELD(TextId, pwrUpMsg);
FIELD(ChoiceId, testModeOnPwrUp);
FIELD(NumberId, valueOfInfoInRqr);
FIELD(ChoiceId, pttInitCall);
FIELD(ChoiceId, radioMessageLanguage);
FIELD(ChoiceId, handsFree);
FIELD(ChoiceId, dtmfTones);
FIELD(NumberId, dtmfDialingTimeoutDuration);
FIELD(ChoiceId, suppressAllSoundTones);
FIELD(ChoiceId, singlePressPTTCall);

// Unit - UIM Setup
FIELD(ChoiceId, UIMType);
FIELD(ChoiceId, baudRate_PortA);
FIELD(ChoiceId, baudRate_PortB);
FIELD(ChoiceId, bitsPerCharPortB);
FIELD(ChoiceId, numStopBitsPortB);
FIELD(ChoiceId, parityPortB);
FIELD(ChoiceId, handshakingModePortB);
FIELD(TextId, xOn);
FIELD(TextId, xOff);

// Unit - Data Parameters
FIELD(ChoiceId, shortDataMessage);
FIELD(NumberId, tGI);
FIELD(NumberId, tGG);
FIELD(ChoiceId, statusSDMIncomingCallTone);
FIELD(TextId, SDMDespCallStr);
FIELD(ChoiceId, nonPrescribedData);
FIELD(NumberId, numOfVDPRetries);
FIELD(ChoiceId, waitACK);
FIELD(NumberId, dci);
FIELD(NumberId, await);
FIELD(NumberId, bwait);
FIELD(ChoiceId, npdLeadInTone);
FIELD(ChoiceId, npdLeadOutTone);
FIELD(TextId, sYND);

// Unit - Lookup Table for 5 Digit Interfleet Calls
FIELD(TableId, lookupTable);
FIELD(NumberId, lookupTable_numPref);
FIELD(NumberId, lookupTable_ftNum);
FIELD(ChoiceId, lookupTable_ftType);
FIELD(NumberId, lookupTable_highestNumInFt);
FIELD(TextId, lookupTable_accessStr);

// Unit - Diagnostics
FIELD(ChoiceId, resetAfterError);

// Own Fleet Identity
FIELD(NumberId, ftNumPref);
FIELD(NumberId, ftIndNum);
FIELD(NumberId, highIndNumInFt);
FIELD(NumberId, ftGpNum);
FIELD(NumberId, highGpNumInFt);
FIELD(ChoiceId, annNumModel);
FIELD(TableId, annFleetStructure);
FIELD(NumberId, annFleetStructure_prefixStart);
FIELD(NumberId, annFleetStructure_prefixStop);
FIELD(NumberId, annFleetStructure_fpp);
FIELD(NumberId, annFleetStructure_mep);

// Own Fleet Parameters
FIELD(NumberId, primeDespNum);
FIELD(NumberId, primeEmergAdrNumber);
FIELD(NumberId, primeEmergAdrPrefix);
FIELD(NumberId, primeEmergAdrIdent);
FIELD(ChoiceId, diallingScheme);
FIELD(ChoiceId, foacsu);
FIELD(NumberId, defCallTimeLimit);
FIELD(NumberId, defEmergCallTimeLimit);
FIELD(NumberId, tu);
FIELD(ChoiceId, callTimeCountup);
FIELD(ChoiceId, ignoreTSCCallTimeLimit);

// Network - Identity
FIELD(ChoiceId, ntType);
FIELD(TableId, ntIdentCode);
FIELD(NumberId, ntIdentCode_netopid);
FIELD(TextId, sYNC);
FIELD(NumberId, areaFldLen);
FIELD(NumberId, zoneFldLen);
FIELD(NumberId, silFldLen);
FIELD(NumberId, numPresselOnMsg);
FIELD(NumberId, numPresselOffMsg);
FIELD(ChoiceId, multipleRegistration);
FIELD(ChoiceId, transmitSlotTiming);

// Network - Parameters
FIELD(NumberId, nc1C);
FIELD(NumberId, nc1T);
FIELD(NumberId, nc2C);
FIELD(NumberId, nc2T);
FIELD(NumberId, nvC);
FIELD(NumberId, nvT);
FIELD(NumberId, nx1C);
FIELD(NumberId, nx1T);
FIELD(NumberId, nx2C);
FIELD(NumberId, nx2T);
FIELD(NumberId, nz1);
FIELD(NumberId, nz2);
FIELD(NumberId, nt);
FIELD(NumberId, nd1);
FIELD(NumberId, nd2);
FIELD(NumberId, nw);
FIELD(NumberId, ni);
FIELD(NumberId, ne);
FIELD(NumberId, nr);
FIELD(NumberId, tc);
FIELD(NumberId, td);
FIELD(NumberId, tj);
FIELD(NumberId, tn);
FIELD(NumberId, ts);
FIELD(NumberId, tt);
FIELD(NumberId, ta);
FIELD(NumberId, tb);
FIELD(NumberId, tp);
FIELD(NumberId, tw);
FIELD(NumberId, ti);

// Network - Hunt Parameters
FIELD(ChoiceId, norvOptimisedHunting);
FIELD(ChoiceId, revalHunt);
FIELD(NumberId, revalSmplIntvlMin);
FIELD(NumberId, revalSmplIntvlSec);
FIELD(NumberId, th);
FIELD(NumberId, ns);
FIELD(NumberId, lm1);
FIELD(NumberId, lm2);
FIELD(NumberId, lm3);
FIELD(ChoiceId, compHunt);
FIELD(ChoiceId, voteNowAdviceEnabled);
FIELD(NumberId, voteNowAdviceMargin);
FIELD(ChoiceId, siteSelectAndResumingHunt);
FIELD(TableId, normHuntChan);
FIELD(NumberId, normHuntChan_chan);
FIELD(ChoiceId, normHuntChan_cont);
FIELD(TableId, nonApplChanNum);
FIELD(NumberId, nonApplChanNum_from);
FIELD(NumberId, nonApplChanNum_to);

// Network - Trunked Channel Blocks
FIELD(TableId, trunkChanBlk);
FIELD(NumberId, trunkChanBlk_chanStart);
FIELD(NumberId, trunkChanBlk_chanStop);
FIELD(NumberId, trunkChanBlk_rxFreq);
FIELD(NumberId, trunkChanBlk_rxSpacing);
FIELD(NumberId, trunkChanBlk_txFreq);
FIELD(NumberId, trunkChanBlk_txSpacing);
FIELD(ChoiceId, trunkChanBlk_txPower);
FIELD(ChoiceId, barAccess);
FIELD(NumberId, barFrequency);

// Network - ANN Interfleet Party Definitions
FIELD(TableId, annInterfltCallStrs);
FIELD(TextId, annInterfltCallStrs_annCallStr);

}  // namespace kpt::k7150
