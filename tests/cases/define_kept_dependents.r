# kept texts while other names are given new texts between their uses
define(N, 5)
define(M, 6)
define(E, (N + 1))
define(F, (M + 2))
define(G, (E * 3))
x = E + F + G
if (E + F + G > 0) x = E
# an unrelated name given a new text: every kept one holds
define(M2, 1)
define(M2, 2)
x = E + F + G
# a name that a text uses given a new text: that text reads anew, and the
# text that uses it through another, but not the others
define(N, 7)
x = E + F + G
if (E + F + G > 0) x = G
# used again, then the name it used before given a new text again
define(E, (M + 1))
x = E + G
define(N, 8)
x = E + G
define(M, 9)
x = E + F + G
# more texts that use one name than are noted with it
define(C, 1)
define(U1, (C+1))
define(U2, (C+2))
define(U3, (C+3))
define(U4, (C+4))
define(U5, (C+5))
define(U6, (C+6))
define(U7, (C+7))
define(U8, (C+8))
define(U9, (C+9))
define(U10, (C+10))
define(U11, (C+11))
define(U12, (C+12))
define(U13, (C+13))
define(U14, (C+14))
define(U15, (C+15))
define(U16, (C+16))
x = U1+U2+U3+U4
x = U5+U6+U7+U8
x = U9+U10+U11+U12
x = U13+U14+U15+U16
define(C, 2)
x = U1+U2+U3+U4
x = U5+U6+U7+U8
x = U9+U10+U11+U12
x = U13+U14+U15+U16
# more texts that hold one word than are noted with it, then the word defined
define(H1, (hw*1))
define(H2, (hw*2))
define(H3, (hw*3))
define(H4, (hw*4))
define(H5, (hw*5))
define(H6, (hw*6))
define(H7, (hw*7))
define(H8, (hw*8))
define(H9, (hw*9))
x = H1+H2+H3+H4+H5
y = H6+H7+H8+H9
define(hw, 3)
x = H1+H2+H3+H4+H5
y = H6+H7+H8+H9
# a word of a kept text entered as a new name, then given a new text
define(V, (w + 1))
x = V
define(w, 3)
x = V
define(w, 4)
x = V
# more words watched than the first table of them holds
define(P1, (v1+1))
define(P2, (v2+1))
define(P3, (v3+1))
define(P4, (v4+1))
define(P5, (v5+1))
define(P6, (v6+1))
define(P7, (v7+1))
define(P8, (v8+1))
define(P9, (v9+1))
define(P10, (v10+1))
define(P11, (v11+1))
define(P12, (v12+1))
define(P13, (v13+1))
define(P14, (v14+1))
define(P15, (v15+1))
define(P16, (v16+1))
define(P17, (v17+1))
define(P18, (v18+1))
define(P19, (v19+1))
define(P20, (v20+1))
define(P21, (v21+1))
define(P22, (v22+1))
define(P23, (v23+1))
define(P24, (v24+1))
define(P25, (v25+1))
define(P26, (v26+1))
define(P27, (v27+1))
define(P28, (v28+1))
define(P29, (v29+1))
define(P30, (v30+1))
define(P31, (v31+1))
define(P32, (v32+1))
define(P33, (v33+1))
define(P34, (v34+1))
define(P35, (v35+1))
define(P36, (v36+1))
define(P37, (v37+1))
define(P38, (v38+1))
define(P39, (v39+1))
define(P40, (v40+1))
define(P41, (v41+1))
define(P42, (v42+1))
define(P43, (v43+1))
define(P44, (v44+1))
define(P45, (v45+1))
define(P46, (v46+1))
define(P47, (v47+1))
define(P48, (v48+1))
define(P49, (v49+1))
define(P50, (v50+1))
define(P51, (v51+1))
define(P52, (v52+1))
define(P53, (v53+1))
define(P54, (v54+1))
define(P55, (v55+1))
define(P56, (v56+1))
define(P57, (v57+1))
define(P58, (v58+1))
define(P59, (v59+1))
define(P60, (v60+1))
define(P61, (v61+1))
define(P62, (v62+1))
define(P63, (v63+1))
define(P64, (v64+1))
define(P65, (v65+1))
define(P66, (v66+1))
define(P67, (v67+1))
define(P68, (v68+1))
define(P69, (v69+1))
define(P70, (v70+1))
define(P71, (v71+1))
define(P72, (v72+1))
define(P73, (v73+1))
define(P74, (v74+1))
define(P75, (v75+1))
define(P76, (v76+1))
define(P77, (v77+1))
define(P78, (v78+1))
define(P79, (v79+1))
define(P80, (v80+1))
define(P81, (v81+1))
define(P82, (v82+1))
define(P83, (v83+1))
define(P84, (v84+1))
define(P85, (v85+1))
define(P86, (v86+1))
define(P87, (v87+1))
define(P88, (v88+1))
define(P89, (v89+1))
define(P90, (v90+1))
define(P91, (v91+1))
define(P92, (v92+1))
define(P93, (v93+1))
define(P94, (v94+1))
define(P95, (v95+1))
define(P96, (v96+1))
define(P97, (v97+1))
define(P98, (v98+1))
define(P99, (v99+1))
define(P100, (v100+1))
define(P101, (v101+1))
define(P102, (v102+1))
define(P103, (v103+1))
define(P104, (v104+1))
define(P105, (v105+1))
define(P106, (v106+1))
define(P107, (v107+1))
define(P108, (v108+1))
define(P109, (v109+1))
define(P110, (v110+1))
define(P111, (v111+1))
define(P112, (v112+1))
define(P113, (v113+1))
define(P114, (v114+1))
define(P115, (v115+1))
define(P116, (v116+1))
define(P117, (v117+1))
define(P118, (v118+1))
define(P119, (v119+1))
define(P120, (v120+1))
define(P121, (v121+1))
define(P122, (v122+1))
define(P123, (v123+1))
define(P124, (v124+1))
define(P125, (v125+1))
define(P126, (v126+1))
define(P127, (v127+1))
define(P128, (v128+1))
define(P129, (v129+1))
define(P130, (v130+1))
define(P131, (v131+1))
define(P132, (v132+1))
define(P133, (v133+1))
define(P134, (v134+1))
define(P135, (v135+1))
define(P136, (v136+1))
define(P137, (v137+1))
define(P138, (v138+1))
define(P139, (v139+1))
define(P140, (v140+1))
define(P141, (v141+1))
define(P142, (v142+1))
define(P143, (v143+1))
define(P144, (v144+1))
define(P145, (v145+1))
define(P146, (v146+1))
define(P147, (v147+1))
define(P148, (v148+1))
define(P149, (v149+1))
define(P150, (v150+1))
define(P151, (v151+1))
define(P152, (v152+1))
define(P153, (v153+1))
define(P154, (v154+1))
define(P155, (v155+1))
define(P156, (v156+1))
define(P157, (v157+1))
define(P158, (v158+1))
define(P159, (v159+1))
define(P160, (v160+1))
define(P161, (v161+1))
define(P162, (v162+1))
define(P163, (v163+1))
define(P164, (v164+1))
define(P165, (v165+1))
define(P166, (v166+1))
define(P167, (v167+1))
define(P168, (v168+1))
define(P169, (v169+1))
define(P170, (v170+1))
define(P171, (v171+1))
define(P172, (v172+1))
define(P173, (v173+1))
define(P174, (v174+1))
define(P175, (v175+1))
define(P176, (v176+1))
define(P177, (v177+1))
define(P178, (v178+1))
define(P179, (v179+1))
define(P180, (v180+1))
define(P181, (v181+1))
define(P182, (v182+1))
define(P183, (v183+1))
define(P184, (v184+1))
define(P185, (v185+1))
define(P186, (v186+1))
define(P187, (v187+1))
define(P188, (v188+1))
define(P189, (v189+1))
define(P190, (v190+1))
define(P191, (v191+1))
define(P192, (v192+1))
define(P193, (v193+1))
define(P194, (v194+1))
define(P195, (v195+1))
define(P196, (v196+1))
define(P197, (v197+1))
define(P198, (v198+1))
define(P199, (v199+1))
define(P200, (v200+1))
define(P201, (v201+1))
define(P202, (v202+1))
define(P203, (v203+1))
define(P204, (v204+1))
define(P205, (v205+1))
define(P206, (v206+1))
define(P207, (v207+1))
define(P208, (v208+1))
define(P209, (v209+1))
define(P210, (v210+1))
define(P211, (v211+1))
define(P212, (v212+1))
define(P213, (v213+1))
define(P214, (v214+1))
define(P215, (v215+1))
define(P216, (v216+1))
define(P217, (v217+1))
define(P218, (v218+1))
define(P219, (v219+1))
define(P220, (v220+1))
define(P221, (v221+1))
define(P222, (v222+1))
define(P223, (v223+1))
define(P224, (v224+1))
define(P225, (v225+1))
define(P226, (v226+1))
define(P227, (v227+1))
define(P228, (v228+1))
define(P229, (v229+1))
define(P230, (v230+1))
define(P231, (v231+1))
define(P232, (v232+1))
define(P233, (v233+1))
define(P234, (v234+1))
define(P235, (v235+1))
define(P236, (v236+1))
define(P237, (v237+1))
define(P238, (v238+1))
define(P239, (v239+1))
define(P240, (v240+1))
define(P241, (v241+1))
define(P242, (v242+1))
define(P243, (v243+1))
define(P244, (v244+1))
define(P245, (v245+1))
define(P246, (v246+1))
define(P247, (v247+1))
define(P248, (v248+1))
define(P249, (v249+1))
define(P250, (v250+1))
define(P251, (v251+1))
define(P252, (v252+1))
define(P253, (v253+1))
define(P254, (v254+1))
define(P255, (v255+1))
define(P256, (v256+1))
define(P257, (v257+1))
define(P258, (v258+1))
define(P259, (v259+1))
define(P260, (v260+1))
define(P261, (v261+1))
define(P262, (v262+1))
define(P263, (v263+1))
define(P264, (v264+1))
define(P265, (v265+1))
define(P266, (v266+1))
define(P267, (v267+1))
define(P268, (v268+1))
define(P269, (v269+1))
define(P270, (v270+1))
define(P271, (v271+1))
define(P272, (v272+1))
define(P273, (v273+1))
define(P274, (v274+1))
define(P275, (v275+1))
define(P276, (v276+1))
define(P277, (v277+1))
define(P278, (v278+1))
define(P279, (v279+1))
define(P280, (v280+1))
define(P281, (v281+1))
define(P282, (v282+1))
define(P283, (v283+1))
define(P284, (v284+1))
define(P285, (v285+1))
define(P286, (v286+1))
define(P287, (v287+1))
define(P288, (v288+1))
define(P289, (v289+1))
define(P290, (v290+1))
define(P291, (v291+1))
define(P292, (v292+1))
define(P293, (v293+1))
define(P294, (v294+1))
define(P295, (v295+1))
define(P296, (v296+1))
define(P297, (v297+1))
define(P298, (v298+1))
define(P299, (v299+1))
define(P300, (v300+1))
define(P301, (v301+1))
define(P302, (v302+1))
define(P303, (v303+1))
define(P304, (v304+1))
define(P305, (v305+1))
define(P306, (v306+1))
define(P307, (v307+1))
define(P308, (v308+1))
define(P309, (v309+1))
define(P310, (v310+1))
define(P311, (v311+1))
define(P312, (v312+1))
define(P313, (v313+1))
define(P314, (v314+1))
define(P315, (v315+1))
define(P316, (v316+1))
define(P317, (v317+1))
define(P318, (v318+1))
define(P319, (v319+1))
define(P320, (v320+1))
define(P321, (v321+1))
define(P322, (v322+1))
define(P323, (v323+1))
define(P324, (v324+1))
define(P325, (v325+1))
define(P326, (v326+1))
define(P327, (v327+1))
define(P328, (v328+1))
define(P329, (v329+1))
define(P330, (v330+1))
define(P331, (v331+1))
define(P332, (v332+1))
define(P333, (v333+1))
define(P334, (v334+1))
define(P335, (v335+1))
define(P336, (v336+1))
define(P337, (v337+1))
define(P338, (v338+1))
define(P339, (v339+1))
define(P340, (v340+1))
define(P341, (v341+1))
define(P342, (v342+1))
define(P343, (v343+1))
define(P344, (v344+1))
define(P345, (v345+1))
define(P346, (v346+1))
define(P347, (v347+1))
define(P348, (v348+1))
define(P349, (v349+1))
define(P350, (v350+1))
define(P351, (v351+1))
define(P352, (v352+1))
define(P353, (v353+1))
define(P354, (v354+1))
define(P355, (v355+1))
define(P356, (v356+1))
define(P357, (v357+1))
define(P358, (v358+1))
define(P359, (v359+1))
define(P360, (v360+1))
define(P361, (v361+1))
define(P362, (v362+1))
define(P363, (v363+1))
define(P364, (v364+1))
define(P365, (v365+1))
define(P366, (v366+1))
define(P367, (v367+1))
define(P368, (v368+1))
define(P369, (v369+1))
define(P370, (v370+1))
define(P371, (v371+1))
define(P372, (v372+1))
define(P373, (v373+1))
define(P374, (v374+1))
define(P375, (v375+1))
define(P376, (v376+1))
define(P377, (v377+1))
define(P378, (v378+1))
define(P379, (v379+1))
define(P380, (v380+1))
define(P381, (v381+1))
define(P382, (v382+1))
define(P383, (v383+1))
define(P384, (v384+1))
define(P385, (v385+1))
define(P386, (v386+1))
define(P387, (v387+1))
define(P388, (v388+1))
define(P389, (v389+1))
define(P390, (v390+1))
define(P391, (v391+1))
define(P392, (v392+1))
define(P393, (v393+1))
define(P394, (v394+1))
define(P395, (v395+1))
define(P396, (v396+1))
define(P397, (v397+1))
define(P398, (v398+1))
define(P399, (v399+1))
define(P400, (v400+1))
define(P401, (v401+1))
define(P402, (v402+1))
define(P403, (v403+1))
define(P404, (v404+1))
define(P405, (v405+1))
define(P406, (v406+1))
define(P407, (v407+1))
define(P408, (v408+1))
define(P409, (v409+1))
define(P410, (v410+1))
define(P411, (v411+1))
define(P412, (v412+1))
define(P413, (v413+1))
define(P414, (v414+1))
define(P415, (v415+1))
define(P416, (v416+1))
define(P417, (v417+1))
define(P418, (v418+1))
define(P419, (v419+1))
define(P420, (v420+1))
define(P421, (v421+1))
define(P422, (v422+1))
define(P423, (v423+1))
define(P424, (v424+1))
define(P425, (v425+1))
define(P426, (v426+1))
define(P427, (v427+1))
define(P428, (v428+1))
define(P429, (v429+1))
define(P430, (v430+1))
define(P431, (v431+1))
define(P432, (v432+1))
define(P433, (v433+1))
define(P434, (v434+1))
define(P435, (v435+1))
define(P436, (v436+1))
define(P437, (v437+1))
define(P438, (v438+1))
define(P439, (v439+1))
define(P440, (v440+1))
define(P441, (v441+1))
define(P442, (v442+1))
define(P443, (v443+1))
define(P444, (v444+1))
define(P445, (v445+1))
define(P446, (v446+1))
define(P447, (v447+1))
define(P448, (v448+1))
define(P449, (v449+1))
define(P450, (v450+1))
define(P451, (v451+1))
define(P452, (v452+1))
define(P453, (v453+1))
define(P454, (v454+1))
define(P455, (v455+1))
define(P456, (v456+1))
define(P457, (v457+1))
define(P458, (v458+1))
define(P459, (v459+1))
define(P460, (v460+1))
define(P461, (v461+1))
define(P462, (v462+1))
define(P463, (v463+1))
define(P464, (v464+1))
define(P465, (v465+1))
define(P466, (v466+1))
define(P467, (v467+1))
define(P468, (v468+1))
define(P469, (v469+1))
define(P470, (v470+1))
define(P471, (v471+1))
define(P472, (v472+1))
define(P473, (v473+1))
define(P474, (v474+1))
define(P475, (v475+1))
define(P476, (v476+1))
define(P477, (v477+1))
define(P478, (v478+1))
define(P479, (v479+1))
define(P480, (v480+1))
define(P481, (v481+1))
define(P482, (v482+1))
define(P483, (v483+1))
define(P484, (v484+1))
define(P485, (v485+1))
define(P486, (v486+1))
define(P487, (v487+1))
define(P488, (v488+1))
define(P489, (v489+1))
define(P490, (v490+1))
define(P491, (v491+1))
define(P492, (v492+1))
define(P493, (v493+1))
define(P494, (v494+1))
define(P495, (v495+1))
define(P496, (v496+1))
define(P497, (v497+1))
define(P498, (v498+1))
define(P499, (v499+1))
define(P500, (v500+1))
define(P501, (v501+1))
define(P502, (v502+1))
define(P503, (v503+1))
define(P504, (v504+1))
define(P505, (v505+1))
define(P506, (v506+1))
define(P507, (v507+1))
define(P508, (v508+1))
define(P509, (v509+1))
define(P510, (v510+1))
define(P511, (v511+1))
define(P512, (v512+1))
define(P513, (v513+1))
define(P514, (v514+1))
define(P515, (v515+1))
define(P516, (v516+1))
define(P517, (v517+1))
define(P518, (v518+1))
define(P519, (v519+1))
define(P520, (v520+1))
define(P521, (v521+1))
define(P522, (v522+1))
define(P523, (v523+1))
define(P524, (v524+1))
define(P525, (v525+1))
define(P526, (v526+1))
define(P527, (v527+1))
define(P528, (v528+1))
define(P529, (v529+1))
define(P530, (v530+1))
define(P531, (v531+1))
define(P532, (v532+1))
define(P533, (v533+1))
define(P534, (v534+1))
define(P535, (v535+1))
define(P536, (v536+1))
define(P537, (v537+1))
define(P538, (v538+1))
define(P539, (v539+1))
define(P540, (v540+1))
define(P541, (v541+1))
define(P542, (v542+1))
define(P543, (v543+1))
define(P544, (v544+1))
define(P545, (v545+1))
define(P546, (v546+1))
define(P547, (v547+1))
define(P548, (v548+1))
define(P549, (v549+1))
define(P550, (v550+1))
define(P551, (v551+1))
define(P552, (v552+1))
define(P553, (v553+1))
define(P554, (v554+1))
define(P555, (v555+1))
define(P556, (v556+1))
define(P557, (v557+1))
define(P558, (v558+1))
define(P559, (v559+1))
define(P560, (v560+1))
define(P561, (v561+1))
define(P562, (v562+1))
define(P563, (v563+1))
define(P564, (v564+1))
define(P565, (v565+1))
define(P566, (v566+1))
define(P567, (v567+1))
define(P568, (v568+1))
define(P569, (v569+1))
define(P570, (v570+1))
define(P571, (v571+1))
define(P572, (v572+1))
define(P573, (v573+1))
define(P574, (v574+1))
define(P575, (v575+1))
define(P576, (v576+1))
define(P577, (v577+1))
define(P578, (v578+1))
define(P579, (v579+1))
define(P580, (v580+1))
define(P581, (v581+1))
define(P582, (v582+1))
define(P583, (v583+1))
define(P584, (v584+1))
define(P585, (v585+1))
define(P586, (v586+1))
define(P587, (v587+1))
define(P588, (v588+1))
define(P589, (v589+1))
define(P590, (v590+1))
define(P591, (v591+1))
define(P592, (v592+1))
define(P593, (v593+1))
define(P594, (v594+1))
define(P595, (v595+1))
define(P596, (v596+1))
define(P597, (v597+1))
define(P598, (v598+1))
define(P599, (v599+1))
define(P600, (v600+1))
define(P601, (v601+1))
define(P602, (v602+1))
define(P603, (v603+1))
define(P604, (v604+1))
define(P605, (v605+1))
define(P606, (v606+1))
define(P607, (v607+1))
define(P608, (v608+1))
define(P609, (v609+1))
define(P610, (v610+1))
define(P611, (v611+1))
define(P612, (v612+1))
define(P613, (v613+1))
define(P614, (v614+1))
define(P615, (v615+1))
define(P616, (v616+1))
define(P617, (v617+1))
define(P618, (v618+1))
define(P619, (v619+1))
define(P620, (v620+1))
define(P621, (v621+1))
define(P622, (v622+1))
define(P623, (v623+1))
define(P624, (v624+1))
define(P625, (v625+1))
define(P626, (v626+1))
define(P627, (v627+1))
define(P628, (v628+1))
define(P629, (v629+1))
define(P630, (v630+1))
define(P631, (v631+1))
define(P632, (v632+1))
define(P633, (v633+1))
define(P634, (v634+1))
define(P635, (v635+1))
define(P636, (v636+1))
define(P637, (v637+1))
define(P638, (v638+1))
define(P639, (v639+1))
define(P640, (v640+1))
define(P641, (v641+1))
define(P642, (v642+1))
define(P643, (v643+1))
define(P644, (v644+1))
define(P645, (v645+1))
define(P646, (v646+1))
define(P647, (v647+1))
define(P648, (v648+1))
define(P649, (v649+1))
define(P650, (v650+1))
define(P651, (v651+1))
define(P652, (v652+1))
define(P653, (v653+1))
define(P654, (v654+1))
define(P655, (v655+1))
define(P656, (v656+1))
define(P657, (v657+1))
define(P658, (v658+1))
define(P659, (v659+1))
define(P660, (v660+1))
define(P661, (v661+1))
define(P662, (v662+1))
define(P663, (v663+1))
define(P664, (v664+1))
define(P665, (v665+1))
define(P666, (v666+1))
define(P667, (v667+1))
define(P668, (v668+1))
define(P669, (v669+1))
define(P670, (v670+1))
define(P671, (v671+1))
define(P672, (v672+1))
define(P673, (v673+1))
define(P674, (v674+1))
define(P675, (v675+1))
define(P676, (v676+1))
define(P677, (v677+1))
define(P678, (v678+1))
define(P679, (v679+1))
define(P680, (v680+1))
define(P681, (v681+1))
define(P682, (v682+1))
define(P683, (v683+1))
define(P684, (v684+1))
define(P685, (v685+1))
define(P686, (v686+1))
define(P687, (v687+1))
define(P688, (v688+1))
define(P689, (v689+1))
define(P690, (v690+1))
define(P691, (v691+1))
define(P692, (v692+1))
define(P693, (v693+1))
define(P694, (v694+1))
define(P695, (v695+1))
define(P696, (v696+1))
define(P697, (v697+1))
define(P698, (v698+1))
define(P699, (v699+1))
define(P700, (v700+1))
x = P1
x = P2
x = P3
x = P4
x = P5
x = P6
x = P7
x = P8
x = P9
x = P10
x = P11
x = P12
x = P13
x = P14
x = P15
x = P16
x = P17
x = P18
x = P19
x = P20
x = P21
x = P22
x = P23
x = P24
x = P25
x = P26
x = P27
x = P28
x = P29
x = P30
x = P31
x = P32
x = P33
x = P34
x = P35
x = P36
x = P37
x = P38
x = P39
x = P40
x = P41
x = P42
x = P43
x = P44
x = P45
x = P46
x = P47
x = P48
x = P49
x = P50
x = P51
x = P52
x = P53
x = P54
x = P55
x = P56
x = P57
x = P58
x = P59
x = P60
x = P61
x = P62
x = P63
x = P64
x = P65
x = P66
x = P67
x = P68
x = P69
x = P70
x = P71
x = P72
x = P73
x = P74
x = P75
x = P76
x = P77
x = P78
x = P79
x = P80
x = P81
x = P82
x = P83
x = P84
x = P85
x = P86
x = P87
x = P88
x = P89
x = P90
x = P91
x = P92
x = P93
x = P94
x = P95
x = P96
x = P97
x = P98
x = P99
x = P100
x = P101
x = P102
x = P103
x = P104
x = P105
x = P106
x = P107
x = P108
x = P109
x = P110
x = P111
x = P112
x = P113
x = P114
x = P115
x = P116
x = P117
x = P118
x = P119
x = P120
x = P121
x = P122
x = P123
x = P124
x = P125
x = P126
x = P127
x = P128
x = P129
x = P130
x = P131
x = P132
x = P133
x = P134
x = P135
x = P136
x = P137
x = P138
x = P139
x = P140
x = P141
x = P142
x = P143
x = P144
x = P145
x = P146
x = P147
x = P148
x = P149
x = P150
x = P151
x = P152
x = P153
x = P154
x = P155
x = P156
x = P157
x = P158
x = P159
x = P160
x = P161
x = P162
x = P163
x = P164
x = P165
x = P166
x = P167
x = P168
x = P169
x = P170
x = P171
x = P172
x = P173
x = P174
x = P175
x = P176
x = P177
x = P178
x = P179
x = P180
x = P181
x = P182
x = P183
x = P184
x = P185
x = P186
x = P187
x = P188
x = P189
x = P190
x = P191
x = P192
x = P193
x = P194
x = P195
x = P196
x = P197
x = P198
x = P199
x = P200
x = P201
x = P202
x = P203
x = P204
x = P205
x = P206
x = P207
x = P208
x = P209
x = P210
x = P211
x = P212
x = P213
x = P214
x = P215
x = P216
x = P217
x = P218
x = P219
x = P220
x = P221
x = P222
x = P223
x = P224
x = P225
x = P226
x = P227
x = P228
x = P229
x = P230
x = P231
x = P232
x = P233
x = P234
x = P235
x = P236
x = P237
x = P238
x = P239
x = P240
x = P241
x = P242
x = P243
x = P244
x = P245
x = P246
x = P247
x = P248
x = P249
x = P250
x = P251
x = P252
x = P253
x = P254
x = P255
x = P256
x = P257
x = P258
x = P259
x = P260
x = P261
x = P262
x = P263
x = P264
x = P265
x = P266
x = P267
x = P268
x = P269
x = P270
x = P271
x = P272
x = P273
x = P274
x = P275
x = P276
x = P277
x = P278
x = P279
x = P280
x = P281
x = P282
x = P283
x = P284
x = P285
x = P286
x = P287
x = P288
x = P289
x = P290
x = P291
x = P292
x = P293
x = P294
x = P295
x = P296
x = P297
x = P298
x = P299
x = P300
x = P301
x = P302
x = P303
x = P304
x = P305
x = P306
x = P307
x = P308
x = P309
x = P310
x = P311
x = P312
x = P313
x = P314
x = P315
x = P316
x = P317
x = P318
x = P319
x = P320
x = P321
x = P322
x = P323
x = P324
x = P325
x = P326
x = P327
x = P328
x = P329
x = P330
x = P331
x = P332
x = P333
x = P334
x = P335
x = P336
x = P337
x = P338
x = P339
x = P340
x = P341
x = P342
x = P343
x = P344
x = P345
x = P346
x = P347
x = P348
x = P349
x = P350
x = P351
x = P352
x = P353
x = P354
x = P355
x = P356
x = P357
x = P358
x = P359
x = P360
x = P361
x = P362
x = P363
x = P364
x = P365
x = P366
x = P367
x = P368
x = P369
x = P370
x = P371
x = P372
x = P373
x = P374
x = P375
x = P376
x = P377
x = P378
x = P379
x = P380
x = P381
x = P382
x = P383
x = P384
x = P385
x = P386
x = P387
x = P388
x = P389
x = P390
x = P391
x = P392
x = P393
x = P394
x = P395
x = P396
x = P397
x = P398
x = P399
x = P400
x = P401
x = P402
x = P403
x = P404
x = P405
x = P406
x = P407
x = P408
x = P409
x = P410
x = P411
x = P412
x = P413
x = P414
x = P415
x = P416
x = P417
x = P418
x = P419
x = P420
x = P421
x = P422
x = P423
x = P424
x = P425
x = P426
x = P427
x = P428
x = P429
x = P430
x = P431
x = P432
x = P433
x = P434
x = P435
x = P436
x = P437
x = P438
x = P439
x = P440
x = P441
x = P442
x = P443
x = P444
x = P445
x = P446
x = P447
x = P448
x = P449
x = P450
x = P451
x = P452
x = P453
x = P454
x = P455
x = P456
x = P457
x = P458
x = P459
x = P460
x = P461
x = P462
x = P463
x = P464
x = P465
x = P466
x = P467
x = P468
x = P469
x = P470
x = P471
x = P472
x = P473
x = P474
x = P475
x = P476
x = P477
x = P478
x = P479
x = P480
x = P481
x = P482
x = P483
x = P484
x = P485
x = P486
x = P487
x = P488
x = P489
x = P490
x = P491
x = P492
x = P493
x = P494
x = P495
x = P496
x = P497
x = P498
x = P499
x = P500
x = P501
x = P502
x = P503
x = P504
x = P505
x = P506
x = P507
x = P508
x = P509
x = P510
x = P511
x = P512
x = P513
x = P514
x = P515
x = P516
x = P517
x = P518
x = P519
x = P520
x = P521
x = P522
x = P523
x = P524
x = P525
x = P526
x = P527
x = P528
x = P529
x = P530
x = P531
x = P532
x = P533
x = P534
x = P535
x = P536
x = P537
x = P538
x = P539
x = P540
x = P541
x = P542
x = P543
x = P544
x = P545
x = P546
x = P547
x = P548
x = P549
x = P550
x = P551
x = P552
x = P553
x = P554
x = P555
x = P556
x = P557
x = P558
x = P559
x = P560
x = P561
x = P562
x = P563
x = P564
x = P565
x = P566
x = P567
x = P568
x = P569
x = P570
x = P571
x = P572
x = P573
x = P574
x = P575
x = P576
x = P577
x = P578
x = P579
x = P580
x = P581
x = P582
x = P583
x = P584
x = P585
x = P586
x = P587
x = P588
x = P589
x = P590
x = P591
x = P592
x = P593
x = P594
x = P595
x = P596
x = P597
x = P598
x = P599
x = P600
x = P601
x = P602
x = P603
x = P604
x = P605
x = P606
x = P607
x = P608
x = P609
x = P610
x = P611
x = P612
x = P613
x = P614
x = P615
x = P616
x = P617
x = P618
x = P619
x = P620
x = P621
x = P622
x = P623
x = P624
x = P625
x = P626
x = P627
x = P628
x = P629
x = P630
x = P631
x = P632
x = P633
x = P634
x = P635
x = P636
x = P637
x = P638
x = P639
x = P640
x = P641
x = P642
x = P643
x = P644
x = P645
x = P646
x = P647
x = P648
x = P649
x = P650
x = P651
x = P652
x = P653
x = P654
x = P655
x = P656
x = P657
x = P658
x = P659
x = P660
x = P661
x = P662
x = P663
x = P664
x = P665
x = P666
x = P667
x = P668
x = P669
x = P670
x = P671
x = P672
x = P673
x = P674
x = P675
x = P676
x = P677
x = P678
x = P679
x = P680
x = P681
x = P682
x = P683
x = P684
x = P685
x = P686
x = P687
x = P688
x = P689
x = P690
x = P691
x = P692
x = P693
x = P694
x = P695
x = P696
x = P697
x = P698
x = P699
x = P700
define(v1, 5)
define(v350, 6)
define(v700, 7)
x = P1
x = P350
x = P700
x = P2
