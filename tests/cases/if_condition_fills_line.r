# conditions whose dotted operators fill the line at every column of a span
if (v&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 0
if (vx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 1
if (vxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 2
if (vxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 3
if (vxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 4
if (vxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 5
if (vxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 6
if (vxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 7
if (vxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 8
if (vxxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 9
if (vxxxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 10
if (vxxxxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 11
if (vxxxxxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 12
if (vxxxxxxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 13
if (vxxxxxxxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 14
if (vxxxxxxxxxxxxxxx&b|c<=d&e~=f|g>h&!i|k<l&m>=n|o==p&q|r&s|t&u|w&x|y&z|aa&bb) n = 15
while (a&b&c&d&e&f&g&h&i&j&k&l&m&n&o&p&q&r&s&t&u&v&w&x&y&z&a&b&c&d&e&f&g&h&i&j&k&l) n = n + 1
