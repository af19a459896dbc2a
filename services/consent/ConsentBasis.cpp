/*
 * Gives each consent basis its enumerator's name as a string literal, which the caller must not
 * free.
 */
#include "services/consent/ConsentBasis.h"

const char* ConsentBasisName(ConsentBasis basis) {
    switch (basis) {
        case ConsentBasis::Undecided: return "Undecided";
        case ConsentBasis::SdkGranted: return "SdkGranted";
        case ConsentBasis::SdkNotRequired: return "SdkNotRequired";
        case ConsentBasis::SdkDenied: return "SdkDenied";
        case ConsentBasis::SdkErrorOutsideGdpr: return "SdkErrorOutsideGdpr";
        case ConsentBasis::SdkErrorUnconfirmedRegion: return "SdkErrorUnconfirmedRegion";
        case ConsentBasis::PopupAccepted: return "PopupAccepted";
        case ConsentBasis::PopupRejected: return "PopupRejected";
        case ConsentBasis::TimedOut: return "TimedOut";
        case ConsentBasis::Withdrawn: return "Withdrawn";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Without a default
    // case, compilers can warn when a new enumerator is not handled.
    return "Undecided";
}
