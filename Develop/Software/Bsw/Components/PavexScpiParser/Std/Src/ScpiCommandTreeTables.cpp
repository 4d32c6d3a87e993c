// Written by Std/tools/make_command_tree.py from its tree description; run it again after a change.
#include "ScpiCommandTree.h"

// Header nodes: name, query id, setting id, first child, group size, first descriptor, flags.
// Descriptors: name, type bits, default unit, may end, mnemonic group, next, 1.
// Units and mnemonics: name, id, group size, 0, 0, 0, 0.
const ScpiNodeRecord g_ScpiNodeTable[kScpiNodeCount] = {
    {"AVPLayer", -1, -1, 6, 6, 0, 4},  // 0 AVPLayer
    {"AVGenerator", -1, -1, 87, 0, 0, 4},  // 1 AVGenerator
    {"DIAGnostic", -1, -1, 158, 0, 0, 4},  // 2 DIAGnostic
    {"INSTrument", -1, -1, 161, 0, 0, 4},  // 3 INSTrument
    {"SYSTem", -1, -1, 162, 0, 0, 4},  // 4 SYSTem
    {"TEST", -1, -1, 171, 0, 0, 4},  // 5 TEST
    {"CONFigure", -1, -1, 9, 3, 0, 4},  // 6 AVPLayer:CONFigure
    {"READ", -1, -1, 24, 0, 0, 4},  // 7 AVPLayer:READ
    {"OUTPut", -1, -1, 54, 0, 0, 4},  // 8 AVPLayer:OUTPut
    {"COMMand", 56, 0, 0, 7, 172, 48},  // 9 AVPLayer:CONFigure:COMMand
    {"PLAYfile", 57, 1, 0, 0, 173, 48},  // 10 AVPLayer:CONFigure:PLAYfile
    {"SEEK", -1, -1, 16, 0, 0, 4},  // 11 AVPLayer:CONFigure:SEEK
    {"SERVice", -1, -1, 18, 0, 0, 4},  // 12 AVPLayer:CONFigure:SERVice
    {"TV", -1, -1, 19, 0, 0, 4},  // 13 AVPLayer:CONFigure:TV
    {"VIDeo", -1, -1, 20, 0, 0, 4},  // 14 AVPLayer:CONFigure:VIDeo
    {"AUDio", -1, -1, 23, 0, 0, 4},  // 15 AVPLayer:CONFigure:AUDio
    {"STARt", 58, 2, 0, 2, 174, 48},  // 16 AVPLayer:CONFigure:SEEK:STARt
    {"STOP", 59, 3, 0, 0, 174, 48},  // 17 AVPLayer:CONFigure:SEEK:STOP
    {"INDex", 60, 4, 0, 1, 175, 48},  // 18 AVPLayer:CONFigure:SERVice:INDex
    {"STANdard", 61, 5, 0, 1, 176, 48},  // 19 AVPLayer:CONFigure:TV:STANdard
    {"INDex", 62, 6, 0, 3, 175, 48},  // 20 AVPLayer:CONFigure:VIDeo:INDex
    {"ASPectratio", 63, 7, 0, 0, 177, 48},  // 21 AVPLayer:CONFigure:VIDeo:ASPectratio
    {"RESolution", 64, 8, 0, 0, 178, 48},  // 22 AVPLayer:CONFigure:VIDeo:RESolution
    {"INDex", 65, 9, 0, 1, 175, 48},  // 23 AVPLayer:CONFigure:AUDio:INDex
    {"EDID", -1, -1, 33, 9, 0, 4},  // 24 AVPLayer:READ:EDID
    {"SEEK", -1, -1, 35, 0, 0, 4},  // 25 AVPLayer:READ:SEEK
    {"PLAYfile", -1, -1, 36, 0, 0, 4},  // 26 AVPLayer:READ:PLAYfile
    {"FILeinfo", 70, -1, 0, 0, 0, 16},  // 27 AVPLayer:READ:FILeinfo
    {"COMMand", -1, -1, 37, 0, 0, 20},  // 28 AVPLayer:READ:COMMand
    {"ORIGtsrate", 72, -1, 0, 0, 0, 16},  // 29 AVPLayer:READ:ORIGtsrate
    {"SERVice", -1, -1, 38, 0, 0, 20},  // 30 AVPLayer:READ:SERVice
    {"VIDeo", -1, -1, 40, 0, 0, 20},  // 31 AVPLayer:READ:VIDeo
    {"AUDio", -1, -1, 48, 0, 0, 20},  // 32 AVPLayer:READ:AUDio
    {"HDMI", 66, 10, 0, 2, 179, 48},  // 33 AVPLayer:READ:EDID:HDMI
    {"VGA", 67, 11, 0, 0, 179, 48},  // 34 AVPLayer:READ:EDID:VGA
    {"POSition", 68, -1, 0, 1, 0, 16},  // 35 AVPLayer:READ:SEEK:POSition
    {"LENGth", 69, -1, 0, 1, 0, 16},  // 36 AVPLayer:READ:PLAYfile:LENGth
    {"[STATe]", 71, -1, 0, 1, 0, 16},  // 37 AVPLayer:READ:COMMand[:STATe]
    {"[NUMBer]", 73, -1, 0, 2, 0, 16},  // 38 AVPLayer:READ:SERVice[:NUMBer]
    {"INFO", 74, -1, 0, 0, 0, 24},  // 39 AVPLayer:READ:SERVice:INFO{1:99}
    {"[NUMBer]", 75, -1, 0, 6, 0, 16},  // 40 AVPLayer:READ:VIDeo[:NUMBer]
    {"INFO", 76, -1, 0, 0, 0, 24},  // 41 AVPLayer:READ:VIDeo:INFO{1:99}
    {"CODing", 77, -1, 0, 0, 0, 16},  // 42 AVPLayer:READ:VIDeo:CODing
    {"DATarate", 78, -1, 0, 0, 0, 16},  // 43 AVPLayer:READ:VIDeo:DATarate
    {"FRAMerate", 79, -1, 0, 0, 0, 16},  // 44 AVPLayer:READ:VIDeo:FRAMerate
    {"PICTure", -1, -1, 46, 0, 0, 4},  // 45 AVPLayer:READ:VIDeo:PICTure
    {"SIZE", 80, -1, 0, 2, 0, 16},  // 46 AVPLayer:READ:VIDeo:PICTure:SIZe
    {"FORMat", 81, -1, 0, 0, 0, 16},  // 47 AVPLayer:READ:VIDeo:PICTure:FORMat
    {"[NUMBer]", 82, -1, 0, 5, 0, 16},  // 48 AVPLayer:READ:AUDio[:NUMBer]
    {"INFO", 83, -1, 0, 0, 0, 24},  // 49 AVPLayer:READ:AUDio:INFO{1:99}
    {"CODing", 84, -1, 0, 0, 0, 16},  // 50 AVPLayer:READ:AUDio:CODing
    {"DATarate", 85, -1, 0, 0, 0, 16},  // 51 AVPLayer:READ:AUDio:DATarate
    {"SAMPling", -1, -1, 53, 0, 0, 4},  // 52 AVPLayer:READ:AUDio:SAMPling
    {"RATE", 86, -1, 0, 1, 0, 16},  // 53 AVPLayer:READ:AUDio:SAMPling:RATE
    {"COMPonent", -1, -1, 62, 8, 0, 20},  // 54 AVPLayer:OUTPut:COMPonent
    {"CVBS", -1, -1, 67, 0, 0, 20},  // 55 AVPLayer:OUTPut:CVBS
    {"HDMI", -1, -1, 71, 0, 0, 20},  // 56 AVPLayer:OUTPut:HDMI
    {"HDSDi", -1, -1, 74, 0, 0, 20},  // 57 AVPLayer:OUTPut:HDSDi
    {"SCARt", -1, -1, 77, 0, 0, 20},  // 58 AVPLayer:OUTPut:SCARt
    {"TS", -1, -1, 80, 0, 0, 20},  // 59 AVPLayer:OUTPut:TS
    {"VGA", -1, -1, 83, 0, 0, 20},  // 60 AVPLayer:OUTPut:VGA
    {"YC", -1, -1, 85, 0, 0, 20},  // 61 AVPLayer:OUTPut:YC
    {"[STATe]", 87, -1, 0, 3, 0, 16},  // 62 AVPLayer:OUTPut:COMPonent[:STATe]
    {"COLor", 88, 12, 0, 0, 180, 48},  // 63 AVPLayer:OUTPut:COMPonent:COLor
    {"SYNC", -1, -1, 65, 0, 0, 4},  // 64 AVPLayer:OUTPut:COMPonent:SYNC
    {"RGB", 89, -1, 0, 2, 0, 16},  // 65 AVPLayer:OUTPut:COMPonent:SYNC:RGB
    {"HDTV", 90, -1, 0, 0, 0, 16},  // 66 AVPLayer:OUTPut:COMPonent:SYNC:HDTV
    {"[STATe]", 91, -1, 0, 4, 0, 16},  // 67 AVPLayer:OUTPut:CVBS[:STATe]
    {"COLor", 92, -1, 0, 0, 0, 16},  // 68 AVPLayer:OUTPut:CVBS:COLor
    {"MVISion", 93, 13, 0, 0, 181, 48},  // 69 AVPLayer:OUTPut:CVBS:MVISion
    {"NPEDestal", 94, 14, 0, 0, 182, 48},  // 70 AVPLayer:OUTPut:CVBS:NPEDestal
    {"[STATe]", 95, -1, 0, 3, 0, 16},  // 71 AVPLayer:OUTPut:HDMI[:STATe]
    {"DVI", 96, 15, 0, 0, 181, 48},  // 72 AVPLayer:OUTPut:HDMI:DVI
    {"HDCP", 97, 16, 0, 0, 181, 48},  // 73 AVPLayer:OUTPut:HDMI:HDCP
    {"[STATe]", 98, -1, 0, 3, 0, 16},  // 74 AVPLayer:OUTPut:HDSDi[:STATe]
    {"RESolution", 99, -1, 0, 0, 0, 16},  // 75 AVPLayer:OUTPut:HDSDi:RESolution
    {"EAUDio", 100, -1, 0, 0, 0, 16},  // 76 AVPLayer:OUTPut:HDSDi:EAUDio
    {"[STATe]", 101, -1, 0, 3, 0, 16},  // 77 AVPLayer:OUTPut:SCARt[:STATe]
    {"FORMat", 102, 17, 0, 0, 183, 48},  // 78 AVPLayer:OUTPut:SCARt:FORMat
    {"MSELect", 103, 18, 0, 0, 184, 48},  // 79 AVPLayer:OUTPut:SCARt:MSELect
    {"[STATe]", 104, -1, 0, 3, 0, 16},  // 80 AVPLayer:OUTPut:TS[:STATe]
    {"ASIFormat", 105, -1, 0, 0, 0, 16},  // 81 AVPLayer:OUTPut:TS:ASIFormat
    {"PLENgth", 106, -1, 0, 0, 0, 16},  // 82 AVPLayer:OUTPut:TS:PLENgth
    {"[STATe]", 107, -1, 0, 2, 0, 16},  // 83 AVPLayer:OUTPut:VGA[:STATe]
    {"COLor", 108, -1, 0, 0, 0, 16},  // 84 AVPLayer:OUTPut:VGA:COLor
    {"[STATe]", 109, -1, 0, 2, 0, 16},  // 85 AVPLayer:OUTPut:YC[:STATe]
    {"COLor", 110, -1, 0, 0, 0, 16},  // 86 AVPLayer:OUTPut:YC:COLor
    {"CONFigure", -1, -1, 90, 3, 0, 4},  // 87 AVGenerator:CONFigure
    {"READ", -1, -1, 122, 0, 0, 4},  // 88 AVGenerator:READ
    {"OUTPut", -1, -1, 127, 0, 0, 4},  // 89 AVGenerator:OUTPut
    {"AUDio", -1, -1, 96, 6, 0, 4},  // 90 AVGenerator:CONFigure:AUDio
    {"COMMand", 117, 25, 0, 0, 172, 48},  // 91 AVGenerator:CONFigure:COMMand
    {"PIXelshift", 118, 26, 104, 0, 181, 52},  // 92 AVGenerator:CONFigure:PIXelshift
    {"PLAYfile", 121, 29, 0, 0, 173, 48},  // 93 AVGenerator:CONFigure:PLAYfile
    {"SEEK", -1, -1, 106, 0, 0, 4},  // 94 AVGenerator:CONFigure:SEEK
    {"VIDeo", -1, -1, 107, 0, 0, 4},  // 95 AVGenerator:CONFigure:VIDeo
    {"CALLocation", 111, 19, 0, 6, 175, 48},  // 96 AVGenerator:CONFigure:AUDio:CALLocation
    {"FREQuency", -1, -1, 102, 0, 0, 4},  // 97 AVGenerator:CONFigure:AUDio:FREQuency
    {"LEVel", 113, 21, 0, 0, 186, 48},  // 98 AVGenerator:CONFigure:AUDio:LEVel
    {"RESolution", 114, 22, 0, 0, 187, 48},  // 99 AVGenerator:CONFigure:AUDio:RESolution
    {"SAMPling", -1, -1, 103, 0, 0, 4},  // 100 AVGenerator:CONFigure:AUDio:SAMPling
    {"SELect", 116, 24, 0, 0, 188, 48},  // 101 AVGenerator:CONFigure:AUDio:SELect
    {"CH", 112, 20, 0, 1, 185, 56},  // 102 AVGenerator:CONFigure:AUDio:FREQuency:CH{1:8}
    {"RATE", 115, 23, 0, 1, 185, 48},  // 103 AVGenerator:CONFigure:AUDio:SAMPling:RATE
    {"HORizontal", 119, 27, 0, 2, 175, 48},  // 104 AVGenerator:CONFigure:PIXelshift:HORizontal
    {"VERTical", 120, 28, 0, 0, 175, 48},  // 105 AVGenerator:CONFigure:PIXelshift:VERTical
    {"POSition", 122, 30, 0, 1, 175, 48},  // 106 AVGenerator:CONFigure:SEEK:POSition
    {"ADJustment", 123, 31, 0, 6, 189, 48},  // 107 AVGenerator:CONFigure:VIDeo:ADJustment
    {"AMPL", -1, -1, 113, 0, 0, 4},  // 108 AVGenerator:CONFigure:VIDeo:AMPL
    {"CLIPping", 127, 35, 0, 0, 190, 48},  // 109 AVGenerator:CONFigure:VIDeo:CLIPping
    {"FRAMerate", 128, 36, 0, 0, 185, 48},  // 110 AVGenerator:CONFigure:VIDeo:FRAMerate
    {"LEVel", -1, -1, 116, 0, 0, 4},  // 111 AVGenerator:CONFigure:VIDeo:LEVel
    {"OFFSet", 135, 43, 0, 0, 191, 48},  // 112 AVGenerator:CONFigure:VIDeo:OFFSet
    {"CHRoma", 124, 32, 0, 3, 175, 48},  // 113 AVGenerator:CONFigure:VIDeo:AMPL:CHRoma
    {"RGB", 125, 33, 0, 0, 175, 48},  // 114 AVGenerator:CONFigure:VIDeo:AMPL:RGB
    {"YCBCr", 126, 34, 0, 0, 175, 48},  // 115 AVGenerator:CONFigure:VIDeo:AMPL:YCBCr
    {"Y", 129, 37, 0, 6, 191, 48},  // 116 AVGenerator:CONFigure:VIDeo:LEVel:Y
    {"CB", 130, 38, 0, 0, 191, 48},  // 117 AVGenerator:CONFigure:VIDeo:LEVel:CB
    {"CR", 131, 39, 0, 0, 191, 48},  // 118 AVGenerator:CONFigure:VIDeo:LEVel:CR
    {"R", 132, 40, 0, 0, 191, 48},  // 119 AVGenerator:CONFigure:VIDeo:LEVel:R
    {"G", 133, 41, 0, 0, 191, 48},  // 120 AVGenerator:CONFigure:VIDeo:LEVel:G
    {"B", 134, 42, 0, 0, 191, 48},  // 121 AVGenerator:CONFigure:VIDeo:LEVel:B
    {"COMMand", -1, -1, 124, 2, 0, 20},  // 122 AVGenerator:READ:COMMand
    {"EDID", -1, -1, 125, 0, 0, 4},  // 123 AVGenerator:READ:EDID
    {"[STATe]", 136, -1, 0, 1, 0, 16},  // 124 AVGenerator:READ:COMMand[:STATe]
    {"HDMI", 137, 44, 0, 2, 179, 48},  // 125 AVGenerator:READ:EDID:HDMI
    {"VGA", 138, 45, 0, 0, 179, 48},  // 126 AVGenerator:READ:EDID:VGA
    {"COMPonent", -1, -1, 135, 8, 0, 20},  // 127 AVGenerator:OUTPut:COMPonent
    {"CVBS", -1, -1, 140, 0, 0, 20},  // 128 AVGenerator:OUTPut:CVBS
    {"HDMI", -1, -1, 144, 0, 0, 20},  // 129 AVGenerator:OUTPut:HDMI
    {"HDSDi", -1, -1, 147, 0, 0, 20},  // 130 AVGenerator:OUTPut:HDSDi
    {"SCARt", -1, -1, 148, 0, 0, 20},  // 131 AVGenerator:OUTPut:SCARt
    {"TS", -1, -1, 151, 0, 0, 20},  // 132 AVGenerator:OUTPut:TS
    {"VGA", -1, -1, 154, 0, 0, 20},  // 133 AVGenerator:OUTPut:VGA
    {"YC", -1, -1, 156, 0, 0, 20},  // 134 AVGenerator:OUTPut:YC
    {"[STATe]", 139, -1, 0, 3, 0, 16},  // 135 AVGenerator:OUTPut:COMPonent[:STATe]
    {"COLor", 140, 46, 0, 0, 180, 48},  // 136 AVGenerator:OUTPut:COMPonent:COLor
    {"SYNC", -1, -1, 138, 0, 0, 4},  // 137 AVGenerator:OUTPut:COMPonent:SYNC
    {"RGB", 141, -1, 0, 2, 0, 16},  // 138 AVGenerator:OUTPut:COMPonent:SYNC:RGB
    {"HDTV", 142, -1, 0, 0, 0, 16},  // 139 AVGenerator:OUTPut:COMPonent:SYNC:HDTV
    {"[STATe]", 143, -1, 0, 4, 0, 16},  // 140 AVGenerator:OUTPut:CVBS[:STATe]
    {"COLor", 144, -1, 0, 0, 0, 16},  // 141 AVGenerator:OUTPut:CVBS:COLor
    {"MVISion", 145, 47, 0, 0, 181, 48},  // 142 AVGenerator:OUTPut:CVBS:MVISion
    {"NPEDestal", 146, 48, 0, 0, 182, 48},  // 143 AVGenerator:OUTPut:CVBS:NPEDestal
    {"[STATe]", 147, -1, 0, 3, 0, 16},  // 144 AVGenerator:OUTPut:HDMI[:STATe]
    {"DVI", 148, 49, 0, 0, 181, 48},  // 145 AVGenerator:OUTPut:HDMI:DVI
    {"HDCP", 149, 50, 0, 0, 181, 48},  // 146 AVGenerator:OUTPut:HDMI:HDCP
    {"[STATe]", 150, -1, 0, 1, 0, 16},  // 147 AVGenerator:OUTPut:HDSDi[:STATe]
    {"[STATe]", 151, -1, 0, 3, 0, 16},  // 148 AVGenerator:OUTPut:SCARt[:STATe]
    {"FORMat", 152, 51, 0, 0, 183, 48},  // 149 AVGenerator:OUTPut:SCARt:FORMat
    {"MSELect", 153, 52, 0, 0, 184, 48},  // 150 AVGenerator:OUTPut:SCARt:MSELect
    {"[STATe]", 154, -1, 0, 3, 0, 16},  // 151 AVGenerator:OUTPut:TS[:STATe]
    {"ASIFormat", 155, -1, 0, 0, 0, 16},  // 152 AVGenerator:OUTPut:TS:ASIFormat
    {"PLENgth", 156, -1, 0, 0, 0, 16},  // 153 AVGenerator:OUTPut:TS:PLENgth
    {"[STATe]", 157, -1, 0, 2, 0, 16},  // 154 AVGenerator:OUTPut:VGA[:STATe]
    {"COLor", 158, -1, 0, 0, 0, 16},  // 155 AVGenerator:OUTPut:VGA:COLor
    {"[STATe]", 159, -1, 0, 2, 0, 16},  // 156 AVGenerator:OUTPut:YC[:STATe]
    {"COLor", 160, -1, 0, 0, 0, 16},  // 157 AVGenerator:OUTPut:YC:COLor
    {"[SERVice]", -1, -1, 159, 1, 0, 4},  // 158 DIAGnostic[:SERVice]
    {"EEPRom", -1, -1, 160, 1, 192, 52},  // 159 DIAGnostic[:SERVice]:EEPRom
    {"[DATA]", 161, 53, 0, 1, 192, 48},  // 160 DIAGnostic[:SERVice]:EEPRom[:DATA]
    {"SELect", 162, 54, 0, 1, 195, 48},  // 161 INSTrument:SELect
    {"COMMunicate", -1, -1, 163, 1, 0, 4},  // 162 SYSTem:COMMunicate
    {"NETWork", -1, -1, 164, 1, 0, 4},  // 163 SYSTem:COMMunicate:NETWork
    {"COMPutername", 163, -1, 0, 6, 0, 16},  // 164 SYSTem:COMMunicate:NETWork:COMPutername
    {"GATeway", 164, -1, 0, 0, 0, 16},  // 165 SYSTem:COMMunicate:NETWork:GATeway
    {"IPADdress", 165, -1, 0, 0, 0, 16},  // 166 SYSTem:COMMunicate:NETWork:IPADdress
    {"SET", -1, -1, 170, 0, 0, 4},  // 167 SYSTem:COMMunicate:NETWork:SET
    {"SUBNetmask", 167, -1, 0, 0, 0, 16},  // 168 SYSTem:COMMunicate:NETWork:SUBNetmask
    {"TYPE", 168, -1, 0, 0, 0, 16},  // 169 SYSTem:COMMunicate:NETWork:TYPE
    {"COMPutername", 166, -1, 0, 1, 0, 192},  // 170 SYSTem:COMMunicate:NETWork:SET:COMPutername
    {"DIRect", 169, 55, 0, 1, 196, 48},  // 171 TEST:DIRect
    {"D_1", 2, 0, 1, 222, 0, 1},  // 172 parameter
    {"D_2", 131072, 0, 1, 0, 0, 1},  // 173 parameter
    {"D_3", 118530, 217, 1, 225, 0, 1},  // 174 parameter
    {"D_5", 118530, 0, 1, 225, 0, 1},  // 175 parameter
    {"D_6", 2, 0, 1, 230, 0, 1},  // 176 parameter
    {"D_8", 2, 0, 1, 232, 0, 1},  // 177 parameter
    {"D_9", 2, 0, 1, 235, 0, 1},  // 178 parameter
    {"D_11", 2, 0, 1, 239, 0, 1},  // 179 parameter
    {"D_13", 2, 0, 1, 241, 0, 1},  // 180 parameter
    {"D_14", 118530, 0, 1, 243, 0, 1},  // 181 parameter
    {"D_15", 2, 0, 1, 245, 0, 1},  // 182 parameter
    {"D_18", 2, 0, 1, 247, 0, 1},  // 183 parameter
    {"D_19", 2, 0, 1, 250, 0, 1},  // 184 parameter
    {"D_21", 118530, 208, 1, 225, 0, 1},  // 185 parameter
    {"D_22", 118530, 200, 1, 225, 0, 1},  // 186 parameter
    {"D_23", 118530, 199, 1, 225, 0, 1},  // 187 parameter
    {"D_25", 2, 0, 1, 253, 0, 1},  // 188 parameter
    {"D_32", 2, 0, 1, 265, 0, 1},  // 189 parameter
    {"D_36", 2, 0, 1, 267, 0, 1},  // 190 parameter
    {"D_38", 118530, 216, 1, 225, 0, 1},  // 191 parameter
    {"D_54", 2, 0, 0, 275, 193, 1},  // 192 parameter
    {"D_54_1", 118530, 0, 1, 225, 194, 1},  // 193 parameter
    {"D_54_2", 12288, 0, 1, 0, 194, 1},  // 194 parameter
    {"D_55", 2, 0, 1, 277, 0, 1},  // 195 parameter
    {"D_56", 118530, 0, 0, 225, 197, 1},  // 196 parameter
    {"D_56_1", 118530, 0, 1, 225, 198, 1},  // 197 parameter
    {"D_56_2", 131072, 0, 1, 0, 198, 1},  // 198 parameter
    {"BIT", 1, 1, 0, 0, 0, 0},  // 199 unit
    {"DB", 2, 1, 0, 0, 0, 0},  // 200 unit
    {"DBCHZ", 3, 1, 0, 0, 0, 0},  // 201 unit
    {"DBM", 4, 4, 0, 0, 0, 0},  // 202 unit
    {"DBUV", 5, 0, 0, 0, 0, 0},  // 203 unit
    {"DBMV", 6, 0, 0, 0, 0, 0},  // 204 unit
    {"MV", 7, 0, 0, 0, 0, 0},  // 205 unit
    {"DBU", 8, 1, 0, 0, 0, 0},  // 206 unit
    {"DEG", 9, 1, 0, 0, 0, 0},  // 207 unit
    {"HZ", 10, 4, 0, 0, 0, 0},  // 208 unit
    {"KHZ", 11, 0, 0, 0, 0, 0},  // 209 unit
    {"MHZ", 12, 0, 0, 0, 0, 0},  // 210 unit
    {"GHZ", 13, 0, 0, 0, 0, 0},  // 211 unit
    {"M", 14, 1, 0, 0, 0, 0},  // 212 unit
    {"MPS", 15, 3, 0, 0, 0, 0},  // 213 unit
    {"KMH", 16, 0, 0, 0, 0, 0},  // 214 unit
    {"MPH", 17, 0, 0, 0, 0, 0},  // 215 unit
    {"PCT", 18, 1, 0, 0, 0, 0},  // 216 unit
    {"S", 19, 3, 0, 0, 0, 0},  // 217 unit
    {"MS", 20, 0, 0, 0, 0, 0},  // 218 unit
    {"US", 21, 0, 0, 0, 0, 0},  // 219 unit
    {"PPM", 22, 1, 0, 0, 0, 0},  // 220 unit
    {"SAMPLES", 23, 1, 0, 0, 0, 0},  // 221 unit
    {"STOP", 1, 3, 0, 0, 0, 0},  // 222 mnemonic
    {"PAUSe", 2, 0, 0, 0, 0, 0},  // 223 mnemonic
    {"PLAY", 3, 0, 0, 0, 0, 0},  // 224 mnemonic
    {"UP", 4, 5, 0, 0, 0, 0},  // 225 mnemonic
    {"DOWN", 5, 0, 0, 0, 0, 0},  // 226 mnemonic
    {"MINimum", 6, 0, 0, 0, 0, 0},  // 227 mnemonic
    {"MAXimum", 7, 0, 0, 0, 0, 0},  // 228 mnemonic
    {"DEFault", 8, 0, 0, 0, 0, 0},  // 229 mnemonic
    {"ATSC", 9, 2, 0, 0, 0, 0},  // 230 mnemonic
    {"DVB", 10, 0, 0, 0, 0, 0},  // 231 mnemonic
    {"AUTO", 11, 3, 0, 0, 0, 0},  // 232 mnemonic
    {"R4_3", 12, 0, 0, 0, 0, 0},  // 233 mnemonic
    {"R16_9", 13, 0, 0, 0, 0, 0},  // 234 mnemonic
    {"AUTO", 11, 4, 0, 0, 0, 0},  // 235 mnemonic
    {"I1080", 14, 0, 0, 0, 0, 0},  // 236 mnemonic
    {"P720", 15, 0, 0, 0, 0, 0},  // 237 mnemonic
    {"I480_576", 16, 0, 0, 0, 0, 0},  // 238 mnemonic
    {"ASCii", 17, 2, 0, 0, 0, 0},  // 239 mnemonic
    {"BINary", 18, 0, 0, 0, 0, 0},  // 240 mnemonic
    {"YPBPr", 19, 2, 0, 0, 0, 0},  // 241 mnemonic
    {"RGB", 20, 0, 0, 0, 0, 0},  // 242 mnemonic
    {"ON", 21, 2, 0, 0, 0, 0},  // 243 mnemonic
    {"OFF", 22, 0, 0, 0, 0, 0},  // 244 mnemonic
    {"OFF", 22, 2, 0, 0, 0, 0},  // 245 mnemonic
    {"IRE7_5", 23, 0, 0, 0, 0, 0},  // 246 mnemonic
    {"OFF", 22, 3, 0, 0, 0, 0},  // 247 mnemonic
    {"F4_3", 24, 0, 0, 0, 0, 0},  // 248 mnemonic
    {"F16_9", 25, 0, 0, 0, 0, 0},  // 249 mnemonic
    {"CVBS", 26, 3, 0, 0, 0, 0},  // 250 mnemonic
    {"COMPonent", 27, 0, 0, 0, 0, 0},  // 251 mnemonic
    {"YC", 28, 0, 0, 0, 0, 0},  // 252 mnemonic
    {"MUTE", 29, 12, 0, 0, 0, 0},  // 253 mnemonic
    {"VIDeofile", 30, 0, 0, 0, 0, 0},  // 254 mnemonic
    {"SINGle", 31, 0, 0, 0, 0, 0},  // 255 mnemonic
    {"VARious", 32, 0, 0, 0, 0, 0},  // 256 mnemonic
    {"CH1", 33, 0, 0, 0, 0, 0},  // 257 mnemonic
    {"CH2", 34, 0, 0, 0, 0, 0},  // 258 mnemonic
    {"CH3", 35, 0, 0, 0, 0, 0},  // 259 mnemonic
    {"CH4", 36, 0, 0, 0, 0, 0},  // 260 mnemonic
    {"CH5", 37, 0, 0, 0, 0, 0},  // 261 mnemonic
    {"CH6", 38, 0, 0, 0, 0, 0},  // 262 mnemonic
    {"CH7", 39, 0, 0, 0, 0, 0},  // 263 mnemonic
    {"CH8", 40, 0, 0, 0, 0, 0},  // 264 mnemonic
    {"CALibrated", 41, 2, 0, 0, 0, 0},  // 265 mnemonic
    {"VARiable", 42, 0, 0, 0, 0, 0},  // 266 mnemonic
    {"OFF", 22, 8, 0, 0, 0, 0},  // 267 mnemonic
    {"B11", 43, 0, 0, 0, 0, 0},  // 268 mnemonic
    {"B10", 44, 0, 0, 0, 0, 0},  // 269 mnemonic
    {"B9", 45, 0, 0, 0, 0, 0},  // 270 mnemonic
    {"B8", 46, 0, 0, 0, 0, 0},  // 271 mnemonic
    {"B7", 47, 0, 0, 0, 0, 0},  // 272 mnemonic
    {"B6", 48, 0, 0, 0, 0, 0},  // 273 mnemonic
    {"B5", 49, 0, 0, 0, 0, 0},  // 274 mnemonic
    {"GBB", 50, 2, 0, 0, 0, 0},  // 275 mnemonic
    {"HDD", 51, 0, 0, 0, 0, 0},  // 276 mnemonic
    {"AVPLayer", 52, 3, 0, 0, 0, 0},  // 277 mnemonic
    {"AVGenerator", 53, 0, 0, 0, 0, 0},  // 278 mnemonic
    {"TSPLayer", 54, 0, 0, 0, 0, 0},  // 279 mnemonic
};

// The position is the mnemonic id, the second column of node records 222 to 279, so an entry may
// not be moved or dropped without renumbering those records. A mnemonic that belongs to several
// parameter groups has one record in each but a single id and one entry here: "OFF" is in records
// 244, 245, 247 and 267, all with id 22, and "AUTO" in 232 and 235 with id 11. The 58 records
// therefore give 54 different ids, and with the filler at 0 that makes 55. Example: descriptor 176
// points to group 230, whose two records have ids 9 and 10, "ATSC" and "DVB".
const char* const g_ScpiMnemonicNames[kScpiMnemonicNameCount] = {
    "NOT USED",  // 0
    "STOP",  // 1
    "PAUSe",  // 2
    "PLAY",  // 3
    "UP",  // 4
    "DOWN",  // 5
    "MINimum",  // 6
    "MAXimum",  // 7
    "DEFault",  // 8
    "ATSC",  // 9
    "DVB",  // 10
    "AUTO",  // 11
    "R4_3",  // 12
    "R16_9",  // 13
    "I1080",  // 14
    "P720",  // 15
    "I480_576",  // 16
    "ASCii",  // 17
    "BINary",  // 18
    "YPBPr",  // 19
    "RGB",  // 20
    "ON",  // 21
    "OFF",  // 22
    "IRE7_5",  // 23
    "F4_3",  // 24
    "F16_9",  // 25
    "CVBS",  // 26
    "COMPonent",  // 27
    "YC",  // 28
    "MUTE",  // 29
    "VIDeofile",  // 30
    "SINGle",  // 31
    "VARious",  // 32
    "CH1",  // 33
    "CH2",  // 34
    "CH3",  // 35
    "CH4",  // 36
    "CH5",  // 37
    "CH6",  // 38
    "CH7",  // 39
    "CH8",  // 40
    "CALibrated",  // 41
    "VARiable",  // 42
    "B11",  // 43
    "B10",  // 44
    "B9",  // 45
    "B8",  // 46
    "B7",  // 47
    "B6",  // 48
    "B5",  // 49
    "GBB",  // 50
    "HDD",  // 51
    "AVPLayer",  // 52
    "AVGenerator",  // 53
    "TSPLayer",  // 54
};

// A line without a marker has both a setting and a query; "?/qonly/" marks a query alone,
// "/nquery/" a setting alone. The EDID lines count as query only although their nodes have setting
// ids, because those ids serve the query with a parameter. Depth-first order differs from the node
// table, which keeps siblings together, but follows the query ids: up to id 160 the index is the
// id minus 56. The nodes with ids 161 and 169 have no line, so "INSTrument:SELect", id 162, is at
// 105 and the last one, id 168, at 111. That makes 112 lines for 114 query ids.
const char* const g_ScpiHeaderLines[kScpiHeaderLineCount] = {
    "AVPLayer:CONFigure:COMMand",
    "AVPLayer:CONFigure:PLAYfile",
    "AVPLayer:CONFigure:SEEK:STARt",
    "AVPLayer:CONFigure:SEEK:STOP",
    "AVPLayer:CONFigure:SERVice:INDex",
    "AVPLayer:CONFigure:TV:STANdard",
    "AVPLayer:CONFigure:VIDeo:INDex",
    "AVPLayer:CONFigure:VIDeo:ASPectratio",
    "AVPLayer:CONFigure:VIDeo:RESolution",
    "AVPLayer:CONFigure:AUDio:INDex",
    "AVPLayer:READ:EDID:HDMI?/qonly/",
    "AVPLayer:READ:EDID:VGA?/qonly/",
    "AVPLayer:READ:SEEK:POSition?/qonly/",
    "AVPLayer:READ:PLAYfile:LENGth?/qonly/",
    "AVPLayer:READ:FILeinfo?/qonly/",
    "AVPLayer:READ:COMMand[:STATe]?/qonly/",
    "AVPLayer:READ:ORIGtsrate?/qonly/",
    "AVPLayer:READ:SERVice[:NUMBer]?/qonly/",
    "AVPLayer:READ:SERVice:INFO{1:99}?/qonly/",
    "AVPLayer:READ:VIDeo[:NUMBer]?/qonly/",
    "AVPLayer:READ:VIDeo:INFO{1:99}?/qonly/",
    "AVPLayer:READ:VIDeo:CODing?/qonly/",
    "AVPLayer:READ:VIDeo:DATarate?/qonly/",
    "AVPLayer:READ:VIDeo:FRAMerate?/qonly/",
    "AVPLayer:READ:VIDeo:PICTure:SIZe?/qonly/",
    "AVPLayer:READ:VIDeo:PICTure:FORMat?/qonly/",
    "AVPLayer:READ:AUDio[:NUMBer]?/qonly/",
    "AVPLayer:READ:AUDio:INFO{1:99}?/qonly/",
    "AVPLayer:READ:AUDio:CODing?/qonly/",
    "AVPLayer:READ:AUDio:DATarate?/qonly/",
    "AVPLayer:READ:AUDio:SAMPling:RATE?/qonly/",
    "AVPLayer:OUTPut:COMPonent[:STATe]?/qonly/",
    "AVPLayer:OUTPut:COMPonent:COLor",
    "AVPLayer:OUTPut:COMPonent:SYNC:RGB?/qonly/",
    "AVPLayer:OUTPut:COMPonent:SYNC:HDTV?/qonly/",
    "AVPLayer:OUTPut:CVBS[:STATe]?/qonly/",
    "AVPLayer:OUTPut:CVBS:COLor?/qonly/",
    "AVPLayer:OUTPut:CVBS:MVISion",
    "AVPLayer:OUTPut:CVBS:NPEDestal",
    "AVPLayer:OUTPut:HDMI[:STATe]?/qonly/",
    "AVPLayer:OUTPut:HDMI:DVI",
    "AVPLayer:OUTPut:HDMI:HDCP",
    "AVPLayer:OUTPut:HDSDi[:STATe]?/qonly/",
    "AVPLayer:OUTPut:HDSDi:RESolution?/qonly/",
    "AVPLayer:OUTPut:HDSDi:EAUDio?/qonly/",
    "AVPLayer:OUTPut:SCARt[:STATe]?/qonly/",
    "AVPLayer:OUTPut:SCARt:FORMat",
    "AVPLayer:OUTPut:SCARt:MSELect",
    "AVPLayer:OUTPut:TS[:STATe]?/qonly/",
    "AVPLayer:OUTPut:TS:ASIFormat?/qonly/",
    "AVPLayer:OUTPut:TS:PLENgth?/qonly/",
    "AVPLayer:OUTPut:VGA[:STATe]?/qonly/",
    "AVPLayer:OUTPut:VGA:COLor?/qonly/",
    "AVPLayer:OUTPut:YC[:STATe]?/qonly/",
    "AVPLayer:OUTPut:YC:COLor?/qonly/",
    "AVGenerator:CONFigure:AUDio:CALLocation",
    "AVGenerator:CONFigure:AUDio:FREQuency:CH{1:8}",
    "AVGenerator:CONFigure:AUDio:LEVel",
    "AVGenerator:CONFigure:AUDio:RESolution",
    "AVGenerator:CONFigure:AUDio:SAMPling:RATE",
    "AVGenerator:CONFigure:AUDio:SELect",
    "AVGenerator:CONFigure:COMMand",
    "AVGenerator:CONFigure:PIXelshift",
    "AVGenerator:CONFigure:PIXelshift:HORizontal",
    "AVGenerator:CONFigure:PIXelshift:VERTical",
    "AVGenerator:CONFigure:PLAYfile",
    "AVGenerator:CONFigure:SEEK:POSition",
    "AVGenerator:CONFigure:VIDeo:ADJustment",
    "AVGenerator:CONFigure:VIDeo:AMPL:CHRoma",
    "AVGenerator:CONFigure:VIDeo:AMPL:RGB",
    "AVGenerator:CONFigure:VIDeo:AMPL:YCBCr",
    "AVGenerator:CONFigure:VIDeo:CLIPping",
    "AVGenerator:CONFigure:VIDeo:FRAMerate",
    "AVGenerator:CONFigure:VIDeo:LEVel:Y",
    "AVGenerator:CONFigure:VIDeo:LEVel:CB",
    "AVGenerator:CONFigure:VIDeo:LEVel:CR",
    "AVGenerator:CONFigure:VIDeo:LEVel:R",
    "AVGenerator:CONFigure:VIDeo:LEVel:G",
    "AVGenerator:CONFigure:VIDeo:LEVel:B",
    "AVGenerator:CONFigure:VIDeo:OFFSet",
    "AVGenerator:READ:COMMand[:STATe]?/qonly/",
    "AVGenerator:READ:EDID:HDMI?/qonly/",
    "AVGenerator:READ:EDID:VGA?/qonly/",
    "AVGenerator:OUTPut:COMPonent[:STATe]?/qonly/",
    "AVGenerator:OUTPut:COMPonent:COLor",
    "AVGenerator:OUTPut:COMPonent:SYNC:RGB?/qonly/",
    "AVGenerator:OUTPut:COMPonent:SYNC:HDTV?/qonly/",
    "AVGenerator:OUTPut:CVBS[:STATe]?/qonly/",
    "AVGenerator:OUTPut:CVBS:COLor?/qonly/",
    "AVGenerator:OUTPut:CVBS:MVISion",
    "AVGenerator:OUTPut:CVBS:NPEDestal",
    "AVGenerator:OUTPut:HDMI[:STATe]?/qonly/",
    "AVGenerator:OUTPut:HDMI:DVI",
    "AVGenerator:OUTPut:HDMI:HDCP",
    "AVGenerator:OUTPut:HDSDi[:STATe]?/qonly/",
    "AVGenerator:OUTPut:SCARt[:STATe]?/qonly/",
    "AVGenerator:OUTPut:SCARt:FORMat",
    "AVGenerator:OUTPut:SCARt:MSELect",
    "AVGenerator:OUTPut:TS[:STATe]?/qonly/",
    "AVGenerator:OUTPut:TS:ASIFormat?/qonly/",
    "AVGenerator:OUTPut:TS:PLENgth?/qonly/",
    "AVGenerator:OUTPut:VGA[:STATe]?/qonly/",
    "AVGenerator:OUTPut:VGA:COLor?/qonly/",
    "AVGenerator:OUTPut:YC[:STATe]?/qonly/",
    "AVGenerator:OUTPut:YC:COLor?/qonly/",
    "INSTrument:SELect",
    "SYSTem:COMMunicate:NETWork:COMPutername?/qonly/",
    "SYSTem:COMMunicate:NETWork:GATeway?/qonly/",
    "SYSTem:COMMunicate:NETWork:IPADdress?/qonly/",
    "SYSTem:COMMunicate:NETWork:SET:COMPutername/nquery/",
    "SYSTem:COMMunicate:NETWork:SUBNetmask?/qonly/",
    "SYSTem:COMMunicate:NETWork:TYPE?/qonly/",
};

// A command with two ids has its text twice, once under each: 0 and 56 are both
// "AVPLayer:CONFigure:COMMand". "[?]" stands for setting and query in one line. The empty strings
// at 53, 55, 161 and 169 hold the places of the EEPRom and TEST:DIRect ids; without them every
// later text would slide to the wrong command. What follows the header agrees with the node's
// parameter descriptor: id 2 belongs to node 16, its descriptor 174 has the default unit in record
// 217, "S", hence "<num> [S]"; id 12 leads through descriptor 180 to the mnemonics at 241 and 242,
// "YPBPr|RGB".
const char* const g_ScpiSyntaxLines[kScpiSyntaxLineCount] = {
    "AVPLayer:CONFigure:COMMand[?] STOP|PAUSe|PLAY",  // 0
    "AVPLayer:CONFigure:PLAYfile[?] <string>",  // 1
    "AVPLayer:CONFigure:SEEK:STARt[?] <num> [S]",  // 2
    "AVPLayer:CONFigure:SEEK:STOP[?] <num> [S]",  // 3
    "AVPLayer:CONFigure:SERVice:INDex[?] <num>",  // 4
    "AVPLayer:CONFigure:TV:STANdard[?] ATSC|DVB",  // 5
    "AVPLayer:CONFigure:VIDeo:INDex[?] <num>",  // 6
    "AVPLayer:CONFigure:VIDeo:ASPectratio[?] AUTO|R4_3|R16_9",  // 7
    "AVPLayer:CONFigure:VIDeo:RESolution[?] AUTO|I1080|P720|I480_576",  // 8
    "AVPLayer:CONFigure:AUDio:INDex[?] <num>",  // 9
    "AVPLayer:READ:EDID:HDMI? ASCii|BINary",  // 10
    "AVPLayer:READ:EDID:VGA? ASCii|BINary",  // 11
    "AVPLayer:OUTPut:COMPonent:COLor[?] YPBPr|RGB",  // 12
    "AVPLayer:OUTPut:CVBS:MVISion[?] <bool>",  // 13
    "AVPLayer:OUTPut:CVBS:NPEDestal[?] OFF|IRE7_5",  // 14
    "AVPLayer:OUTPut:HDMI:DVI[?] <bool>",  // 15
    "AVPLayer:OUTPut:HDMI:HDCP[?] <bool>",  // 16
    "AVPLayer:OUTPut:SCARt:FORMat[?] OFF|F4_3|F16_9",  // 17
    "AVPLayer:OUTPut:SCARt:MSELect[?] CVBS|COMPonent|YC",  // 18
    "AVGenerator:CONFigure:AUDio:CALLocation[?] <num>",  // 19
    "AVGenerator:CONFigure:AUDio:FREQuency:CH{1:8}[?] <num> [HZ]",  // 20
    "AVGenerator:CONFigure:AUDio:LEVel[?] <num> [DB]",  // 21
    "AVGenerator:CONFigure:AUDio:RESolution[?] <num> [BIT]",  // 22
    "AVGenerator:CONFigure:AUDio:SAMPling:RATE[?] <num> [HZ]",  // 23
    "AVGenerator:CONFigure:AUDio:SELect[?] MUTE|VIDeofile|SINGle|VARious|CH1|CH2|CH3|CH4|CH5|CH6|CH7|CH8",  // 24
    "AVGenerator:CONFigure:COMMand[?] STOP|PAUSe|PLAY",  // 25
    "AVGenerator:CONFigure:PIXelshift[?] <bool>",  // 26
    "AVGenerator:CONFigure:PIXelshift:HORizontal[?] <num>",  // 27
    "AVGenerator:CONFigure:PIXelshift:VERTical[?] <num>",  // 28
    "AVGenerator:CONFigure:PLAYfile[?] <string>",  // 29
    "AVGenerator:CONFigure:SEEK:POSition[?] <num>",  // 30
    "AVGenerator:CONFigure:VIDeo:ADJustment[?] CALibrated|VARiable",  // 31
    "AVGenerator:CONFigure:VIDeo:AMPL:CHRoma[?] <num>",  // 32
    "AVGenerator:CONFigure:VIDeo:AMPL:RGB[?] <num>",  // 33
    "AVGenerator:CONFigure:VIDeo:AMPL:YCBCr[?] <num>",  // 34
    "AVGenerator:CONFigure:VIDeo:CLIPping[?] OFF|B11|B10|B9|B8|B7|B6|B5",  // 35
    "AVGenerator:CONFigure:VIDeo:FRAMerate[?] <num> [HZ]",  // 36
    "AVGenerator:CONFigure:VIDeo:LEVel:Y[?] <num> [PCT]",  // 37
    "AVGenerator:CONFigure:VIDeo:LEVel:CB[?] <num> [PCT]",  // 38
    "AVGenerator:CONFigure:VIDeo:LEVel:CR[?] <num> [PCT]",  // 39
    "AVGenerator:CONFigure:VIDeo:LEVel:R[?] <num> [PCT]",  // 40
    "AVGenerator:CONFigure:VIDeo:LEVel:G[?] <num> [PCT]",  // 41
    "AVGenerator:CONFigure:VIDeo:LEVel:B[?] <num> [PCT]",  // 42
    "AVGenerator:CONFigure:VIDeo:OFFSet[?] <num> [PCT]",  // 43
    "AVGenerator:READ:EDID:HDMI? ASCii|BINary",  // 44
    "AVGenerator:READ:EDID:VGA? ASCii|BINary",  // 45
    "AVGenerator:OUTPut:COMPonent:COLor[?] YPBPr|RGB",  // 46
    "AVGenerator:OUTPut:CVBS:MVISion[?] <bool>",  // 47
    "AVGenerator:OUTPut:CVBS:NPEDestal[?] OFF|IRE7_5",  // 48
    "AVGenerator:OUTPut:HDMI:DVI[?] <bool>",  // 49
    "AVGenerator:OUTPut:HDMI:HDCP[?] <bool>",  // 50
    "AVGenerator:OUTPut:SCARt:FORMat[?] OFF|F4_3|F16_9",  // 51
    "AVGenerator:OUTPut:SCARt:MSELect[?] CVBS|COMPonent|YC",  // 52
    "",  // 53
    "INSTrument:SELect[?] AVPLayer|AVGenerator|TSPLayer",  // 54
    "",  // 55
    "AVPLayer:CONFigure:COMMand[?] STOP|PAUSe|PLAY",  // 56
    "AVPLayer:CONFigure:PLAYfile[?] <string>",  // 57
    "AVPLayer:CONFigure:SEEK:STARt[?] <num> [S]",  // 58
    "AVPLayer:CONFigure:SEEK:STOP[?] <num> [S]",  // 59
    "AVPLayer:CONFigure:SERVice:INDex[?] <num>",  // 60
    "AVPLayer:CONFigure:TV:STANdard[?] ATSC|DVB",  // 61
    "AVPLayer:CONFigure:VIDeo:INDex[?] <num>",  // 62
    "AVPLayer:CONFigure:VIDeo:ASPectratio[?] AUTO|R4_3|R16_9",  // 63
    "AVPLayer:CONFigure:VIDeo:RESolution[?] AUTO|I1080|P720|I480_576",  // 64
    "AVPLayer:CONFigure:AUDio:INDex[?] <num>",  // 65
    "AVPLayer:READ:EDID:HDMI? ASCii|BINary",  // 66
    "AVPLayer:READ:EDID:VGA? ASCii|BINary",  // 67
    "AVPLayer:READ:SEEK:POSition?",  // 68
    "AVPLayer:READ:PLAYfile:LENGth?",  // 69
    "AVPLayer:READ:FILeinfo?",  // 70
    "AVPLayer:READ:COMMand[:STATe]?",  // 71
    "AVPLayer:READ:ORIGtsrate?",  // 72
    "AVPLayer:READ:SERVice[:NUMBer]?",  // 73
    "AVPLayer:READ:SERVice:INFO{1:99}?",  // 74
    "AVPLayer:READ:VIDeo[:NUMBer]?",  // 75
    "AVPLayer:READ:VIDeo:INFO{1:99}?",  // 76
    "AVPLayer:READ:VIDeo:CODing?",  // 77
    "AVPLayer:READ:VIDeo:DATarate?",  // 78
    "AVPLayer:READ:VIDeo:FRAMerate?  [HZ]",  // 79
    "AVPLayer:READ:VIDeo:PICTure:SIZe?",  // 80
    "AVPLayer:READ:VIDeo:PICTure:FORMat?",  // 81
    "AVPLayer:READ:AUDio[:NUMBer]?",  // 82
    "AVPLayer:READ:AUDio:INFO{1:99}?",  // 83
    "AVPLayer:READ:AUDio:CODing?",  // 84
    "AVPLayer:READ:AUDio:DATarate?",  // 85
    "AVPLayer:READ:AUDio:SAMPling:RATE?",  // 86
    "AVPLayer:OUTPut:COMPonent[:STATe]?",  // 87
    "AVPLayer:OUTPut:COMPonent:COLor[?] YPBPr|RGB",  // 88
    "AVPLayer:OUTPut:COMPonent:SYNC:RGB?",  // 89
    "AVPLayer:OUTPut:COMPonent:SYNC:HDTV?",  // 90
    "AVPLayer:OUTPut:CVBS[:STATe]?",  // 91
    "AVPLayer:OUTPut:CVBS:COLor?",  // 92
    "AVPLayer:OUTPut:CVBS:MVISion[?] <bool>",  // 93
    "AVPLayer:OUTPut:CVBS:NPEDestal[?] OFF|IRE7_5",  // 94
    "AVPLayer:OUTPut:HDMI[:STATe]?",  // 95
    "AVPLayer:OUTPut:HDMI:DVI[?] <bool>",  // 96
    "AVPLayer:OUTPut:HDMI:HDCP[?] <bool>",  // 97
    "AVPLayer:OUTPut:HDSDi[:STATe]?",  // 98
    "AVPLayer:OUTPut:HDSDi:RESolution?",  // 99
    "AVPLayer:OUTPut:HDSDi:EAUDio?",  // 100
    "AVPLayer:OUTPut:SCARt[:STATe]?",  // 101
    "AVPLayer:OUTPut:SCARt:FORMat[?] OFF|F4_3|F16_9",  // 102
    "AVPLayer:OUTPut:SCARt:MSELect[?] CVBS|COMPonent|YC",  // 103
    "AVPLayer:OUTPut:TS[:STATe]?",  // 104
    "AVPLayer:OUTPut:TS:ASIFormat?",  // 105
    "AVPLayer:OUTPut:TS:PLENgth?",  // 106
    "AVPLayer:OUTPut:VGA[:STATe]?",  // 107
    "AVPLayer:OUTPut:VGA:COLor?",  // 108
    "AVPLayer:OUTPut:YC[:STATe]?",  // 109
    "AVPLayer:OUTPut:YC:COLor?",  // 110
    "AVGenerator:CONFigure:AUDio:CALLocation[?] <num>",  // 111
    "AVGenerator:CONFigure:AUDio:FREQuency:CH{1:8}[?] <num> [HZ]",  // 112
    "AVGenerator:CONFigure:AUDio:LEVel[?] <num> [DB]",  // 113
    "AVGenerator:CONFigure:AUDio:RESolution[?] <num> [BIT]",  // 114
    "AVGenerator:CONFigure:AUDio:SAMPling:RATE[?] <num> [HZ]",  // 115
    "AVGenerator:CONFigure:AUDio:SELect[?] MUTE|VIDeofile|SINGle|VARious|CH1|CH2|CH3|CH4|CH5|CH6|CH7|CH8",  // 116
    "AVGenerator:CONFigure:COMMand[?] STOP|PAUSe|PLAY",  // 117
    "AVGenerator:CONFigure:PIXelshift[?] <bool>",  // 118
    "AVGenerator:CONFigure:PIXelshift:HORizontal[?] <num>",  // 119
    "AVGenerator:CONFigure:PIXelshift:VERTical[?] <num>",  // 120
    "AVGenerator:CONFigure:PLAYfile[?] <string>",  // 121
    "AVGenerator:CONFigure:SEEK:POSition[?] <num>",  // 122
    "AVGenerator:CONFigure:VIDeo:ADJustment[?] CALibrated|VARiable",  // 123
    "AVGenerator:CONFigure:VIDeo:AMPL:CHRoma[?] <num>",  // 124
    "AVGenerator:CONFigure:VIDeo:AMPL:RGB[?] <num>",  // 125
    "AVGenerator:CONFigure:VIDeo:AMPL:YCBCr[?] <num>",  // 126
    "AVGenerator:CONFigure:VIDeo:CLIPping[?] OFF|B11|B10|B9|B8|B7|B6|B5",  // 127
    "AVGenerator:CONFigure:VIDeo:FRAMerate[?] <num> [HZ]",  // 128
    "AVGenerator:CONFigure:VIDeo:LEVel:Y[?] <num> [PCT]",  // 129
    "AVGenerator:CONFigure:VIDeo:LEVel:CB[?] <num> [PCT]",  // 130
    "AVGenerator:CONFigure:VIDeo:LEVel:CR[?] <num> [PCT]",  // 131
    "AVGenerator:CONFigure:VIDeo:LEVel:R[?] <num> [PCT]",  // 132
    "AVGenerator:CONFigure:VIDeo:LEVel:G[?] <num> [PCT]",  // 133
    "AVGenerator:CONFigure:VIDeo:LEVel:B[?] <num> [PCT]",  // 134
    "AVGenerator:CONFigure:VIDeo:OFFSet[?] <num> [PCT]",  // 135
    "AVGenerator:READ:COMMand[:STATe]?",  // 136
    "AVGenerator:READ:EDID:HDMI? ASCii|BINary",  // 137
    "AVGenerator:READ:EDID:VGA? ASCii|BINary",  // 138
    "AVGenerator:OUTPut:COMPonent[:STATe]?",  // 139
    "AVGenerator:OUTPut:COMPonent:COLor[?] YPBPr|RGB",  // 140
    "AVGenerator:OUTPut:COMPonent:SYNC:RGB?",  // 141
    "AVGenerator:OUTPut:COMPonent:SYNC:HDTV?",  // 142
    "AVGenerator:OUTPut:CVBS[:STATe]?",  // 143
    "AVGenerator:OUTPut:CVBS:COLor?",  // 144
    "AVGenerator:OUTPut:CVBS:MVISion[?] <bool>",  // 145
    "AVGenerator:OUTPut:CVBS:NPEDestal[?] OFF|IRE7_5",  // 146
    "AVGenerator:OUTPut:HDMI[:STATe]?",  // 147
    "AVGenerator:OUTPut:HDMI:DVI[?] <bool>",  // 148
    "AVGenerator:OUTPut:HDMI:HDCP[?] <bool>",  // 149
    "AVGenerator:OUTPut:HDSDi[:STATe]?",  // 150
    "AVGenerator:OUTPut:SCARt[:STATe]?",  // 151
    "AVGenerator:OUTPut:SCARt:FORMat[?] OFF|F4_3|F16_9",  // 152
    "AVGenerator:OUTPut:SCARt:MSELect[?] CVBS|COMPonent|YC",  // 153
    "AVGenerator:OUTPut:TS[:STATe]?",  // 154
    "AVGenerator:OUTPut:TS:ASIFormat?",  // 155
    "AVGenerator:OUTPut:TS:PLENgth?",  // 156
    "AVGenerator:OUTPut:VGA[:STATe]?",  // 157
    "AVGenerator:OUTPut:VGA:COLor?",  // 158
    "AVGenerator:OUTPut:YC[:STATe]?",  // 159
    "AVGenerator:OUTPut:YC:COLor?",  // 160
    "",  // 161
    "INSTrument:SELect[?] AVPLayer|AVGenerator|TSPLayer",  // 162
    "SYSTem:COMMunicate:NETWork:COMPutername?",  // 163
    "SYSTem:COMMunicate:NETWork:GATeway?",  // 164
    "SYSTem:COMMunicate:NETWork:IPADdress?",  // 165
    "SYSTem:COMMunicate:NETWork:SET:COMPutername",  // 166
    "SYSTem:COMMunicate:NETWork:SUBNetmask?",  // 167
    "SYSTem:COMMunicate:NETWork:TYPE?",  // 168
    "",  // 169
};
