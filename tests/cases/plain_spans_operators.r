# Operators inside runs of simple tokens in conditions: pairs, doubled
# bytes, runs of three, at the line's last column
if (a>b) x = 1
if (ab > cd > (ef) > g(h)>i) x = 1
if (a>=b) x = 1
if (ab >= cd >= (ef) >= g(h)>=i) x = 1
if (a<b) x = 1
if (ab < cd < (ef) < g(h)<i) x = 1
if (a<=b) x = 1
if (ab <= cd <= (ef) <= g(h)<=i) x = 1
if (a==b) x = 1
if (ab == cd == (ef) == g(h)==i) x = 1
if (a~=b) x = 1
if (ab ~= cd ~= (ef) ~= g(h)~=i) x = 1
if (a!=b) x = 1
if (ab != cd != (ef) != g(h)!=i) x = 1
if (a^=b) x = 1
if (ab ^= cd ^= (ef) ^= g(h)^=i) x = 1
if (a&b) x = 1
if (ab & cd & (ef) & g(h)&i) x = 1
if (a|b) x = 1
if (ab | cd | (ef) | g(h)|i) x = 1
if (a~b) x = 1
if (ab ~ cd ~ (ef) ~ g(h)~i) x = 1
if (a!b) x = 1
if (ab ! cd ! (ef) ! g(h)!i) x = 1
if (a^b) x = 1
if (ab ^ cd ^ (ef) ^ g(h)^i) x = 1
if (a&=b) x = 1
if (ab &= cd &= (ef) &= g(h)&=i) x = 1
if (a|=b) x = 1
if (ab |= cd |= (ef) |= g(h)|=i) x = 1
if (a=b) x = 1
if (ab = cd = (ef) = g(h)=i) x = 1
if (a&&b) x = 1
if (ab && cd && (ef) && g(h)&&i) x = 1
if (a||b) x = 1
if (ab || cd || (ef) || g(h)||i) x = 1
if (a<>b) x = 1
if (ab <> cd <> (ef) <> g(h)<>i) x = 1
if (a=>b) x = 1
if (ab => cd => (ef) => g(h)=>i) x = 1
if (a===b) x = 1
if (ab === cd === (ef) === g(h)===i) x = 1
if (a==>b) x = 1
if (ab ==> cd ==> (ef) ==> g(h)==>i) x = 1
if (a>==b) x = 1
if (ab >== cd >== (ef) >== g(h)>==i) x = 1
if (a!==b) x = 1
if (ab !== cd !== (ef) !== g(h)!==i) x = 1
if (a~==b) x = 1
if (ab ~== cd ~== (ef) ~== g(h)~==i) x = 1
if (a=<b) x = 1
if (ab =< cd =< (ef) =< g(h)=<i) x = 1
if (a&|b) x = 1
if (ab &| cd &| (ef) &| g(h)&|i) x = 1
if (a|&b) x = 1
if (ab |& cd |& (ef) |& g(h)|&i) x = 1
if (a=&b) x = 1
if (ab =& cd =& (ef) =& g(h)=&i) x = 1
if (a&==b) x = 1
if (ab &== cd &== (ef) &== g(h)&==i) x = 1
if (a= =b) x = 1
if (ab = = cd = = (ef) = = g(h)= =i) x = 1
if (a> =b) x = 1
if (ab > = cd > = (ef) > = g(h)> =i) x = 1
while (a==b&c~=d|e>=f&g<=h|~i&!j|^k) x = a==b
if ((a > b) & (c < d) | (e(1) >= f) & ~(g == h)) x = 1
if (2>3 & 12<=x & 16%ff > 3 & a1 >= 2b) x = 1
if (a >b| c< d&e >=(f)) x = 1
until (a >= b)
for (i = 1; i >= n & j ~= k; i = i + 1) x = 1
for (i = 1; (i >= n) | (j ~= k); i = i + 1) x = (a >= b)
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv >= b & c ~= d) x = 1
if (vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv & b | c >= d ~= e & f) x = 1
if (aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa&bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb|c) x = 1
if (a > b &
    c < d) x = 1
if (a >= b # a comment
   & c) x = 1
