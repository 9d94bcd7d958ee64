Portugal : Implantação da República
<Mo> St. Lucia : Thanksgiving
Vanuatu : Constitution Day
